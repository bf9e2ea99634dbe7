/*
 * Declares the modal About dialog, which takes its version text from a build profile.
 */
#pragma once

#include <QDialog>

namespace vardex {

struct BuildProfile;

class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutBox(const BuildProfile& profile, QWidget* parent = nullptr);
};

} // namespace vardex
