/*
 * Decodes a JPEG held in memory into an RGB888 image, row by row. libjpeg reports a fatal error
 * through a callback that must not return, so onError jumps back to the setjmp in decodeJpeg,
 * which frees everything and returns a null image.
 */
#include "JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace vardex {

namespace {
// The base must stay the first member: libjpeg hands back only a pointer to it, and onError casts
// that to the whole struct.
struct ErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void onError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void onMessage(j_common_ptr) {}

constexpr int kMaxSide = 8192; // the transfer pictures are small; refuse anything absurd
} // namespace

QImage decodeJpeg(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.output_message = onMessage;
    // Everything that must survive a longjmp lives outside this frame's automatic variables that change.
    QImage* volatile image = nullptr;
    // Set before jpeg_create_decompress, which can itself fail; the zeroed info lets the destroy
    // call work even then.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        delete image;
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Checked before any pixel memory is taken: at the limit, 8192 x 8192 x 3 bytes is already 192
    // MiB.
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > kMaxSide ||
        info.image_height > kMaxSide) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image =
        new QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // The copy shares the pixel data, so deleting the heap object drops one reference and not the
    // picture.
    QImage result = *image;
    delete image;
    return result;
}

} // namespace vardex
