#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>

// The programmer's own pictures, drawn at run time so that no image file has to be shipped.
namespace vardex {

// The shared 16 x 16 image list of the tool bar and the lamp. Numbers used: 0 cut, 1 copy, 2 paste, 6 new,
// 7 open, 8 save, 15 chip, 16 telephone, 18 clock, 20 red lamp, 21 green lamp, 22 grey unlit lamp.
QIcon toolImage(int index);
QPixmap toolPixmap(int index);

constexpr int kImageRedLamp = 20;
constexpr int kImageGreenLamp = 21;
constexpr int kImageGreyLamp = 22;

// The seven 30 x 32 frames of the on-line animation (an emblem whose beam turns), white transparent.
QList<QPixmap> onlineAnimationFrames();

// The program's icon (a white V on a blue tile) at `size` pixels, and the window icon (with the About box's
// logo) in every size.
QImage drawProgramIcon(int size);
QIcon programIcon();

} // namespace vardex
