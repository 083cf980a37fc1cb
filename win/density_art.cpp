// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/density_art.h"

#include "res/resource_ids.h"
#include "win/art_ids.h"
#include "win/density.h"
#include "win/resample.h"

#include <cstring>

namespace {

constexpr int DENSE_DPI = 2 * BASE_DPI;

HINSTANCE Instance() {
    return GetModuleHandleW(nullptr);
}

BITMAPINFO TopDown32(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

Pixels ReadPixels(HBITMAP bitmap) {
    BITMAP shape{};
    GetObjectW(bitmap, sizeof(shape), &shape);
    Pixels pixels{shape.bmWidth, shape.bmHeight, {}};
    pixels.data.resize(static_cast<std::size_t>(shape.bmWidth) *
                       static_cast<std::size_t>(shape.bmHeight));
    BITMAPINFO info = TopDown32(shape.bmWidth, shape.bmHeight);
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, static_cast<UINT>(shape.bmHeight), pixels.data.data(), &info,
              DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    return pixels;
}

HBITMAP MakeBitmap(const Pixels& pixels) {
    BITMAPINFO info = TopDown32(pixels.width, pixels.height);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap) {
        std::memcpy(bits, pixels.data.data(), pixels.data.size() * sizeof(pixels.data[0]));
    }
    return bitmap;
}

} // namespace

HBITMAP LoadArt(int id, int dpi) {
    if (dpi <= BASE_DPI) {
        return LoadBitmapW(Instance(), MAKEINTRESOURCEW(id));
    }
    HBITMAP dense = LoadBitmapW(Instance(), MAKEINTRESOURCEW(id + DENSE_ART));
    if (dpi == DENSE_DPI || !dense) {
        return dense;
    }
    const Pixels drawn = ReadPixels(dense);
    DeleteObject(dense);
    return MakeBitmap(ResampleByArea(drawn, MulDiv(drawn.width, dpi, DENSE_DPI),
                                     MulDiv(drawn.height, dpi, DENSE_DPI)));
}

HICON LoadAppIcon(int dpi) {
    const int size = SystemMetricAt(SM_CXICON, dpi);
    return static_cast<HICON>(
        LoadImageW(Instance(), MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON, size, size, 0));
}
