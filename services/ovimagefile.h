#pragma once

#include <QByteArray>
#include <QString>

// Image files as raw pixels: 32 bits a pixel in the byte order blue, green, red, alpha; rows from top to
// bottom, each 4 x width bytes directly after the previous one.

// Decodes the file at path. False, with width and height 0 and no pixels, for an empty path, a file that
// cannot be opened or one that does not decode.
bool loadImageFile(const QString &path, int &width, int &height, QByteArray &pixels);

// Encodes width x height pixels with the encoder of mimeType ("image/png", "image/jpeg", "image/bmp",
// "image/gif", "image/tiff") and writes them to path; the fourth byte of every pixel is ignored, so the
// file has no alpha channel. False, with no file written, for an empty path, a pixel buffer shorter than
// the picture, or a MIME type without an encoder.
bool saveImageFile(const QString &path, const char *mimeType, int width, int height,
                   const QByteArray &pixels);
