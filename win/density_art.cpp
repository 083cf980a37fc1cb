// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/density_art.h"

#include "res/resource_ids.h"
#include "win/art_ids.h"
#include "win/density.h"
#include "win/qoi_image.h"
#include "win/resample.h"

#include <cstdint>
#include <cstring>
#include <span>

namespace {

// The density at which the images drawn at twice the size are shown pixel for pixel: 192.
constexpr int DENSE_DPI = 2 * BASE_DPI;

HINSTANCE Instance() {
    return GetModuleHandleW(nullptr);
}

BITMAPINFO TopDown32(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes the first row in memory the top one, the order in which the pixels
    // are written.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// The stored image with the id, or an empty span where there is none.
std::span<const std::uint8_t> StoredImage(int id) {
    HRSRC found = FindResourceW(Instance(), MAKEINTRESOURCEW(id), RT_RCDATA);
    HGLOBAL loaded = found ? LoadResource(Instance(), found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) {
        return {};
    }
    // The span points into the loaded module itself, so nothing has to be freed and it stays valid
    // while the module is loaded.
    return {static_cast<const std::uint8_t*>(bytes), SizeofResource(Instance(), found)};
}

// A bitmap of the pixels that write fills in, width x height, top row first.
template <typename Write> HBITMAP MakeBitmap(int width, int height, Write write) {
    BITMAPINFO info = TopDown32(width, height);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // write reports whether it filled the pixels; on failure the bitmap is deleted here, so
    // callers get a finished bitmap or null.
    if (bitmap && !write(static_cast<std::uint32_t*>(bits))) {
        DeleteObject(bitmap);
        return nullptr;
    }
    return bitmap;
}

} // namespace

// Up to 96 dpi the plain image is used unscaled, and above that the one stored under id +
// DENSE_ART: unscaled at 192, otherwise resampled. At 144 dpi a dense image 64 pixels wide becomes
// 64 * 144 / 192 = 48. The caller owns the bitmap and must release it with DeleteObject.
HBITMAP LoadArt(int id, int dpi) {
    const std::span<const std::uint8_t> image = StoredImage(dpi <= BASE_DPI ? id : id + DENSE_ART);
    const QoiSize size = QoiImageSize(image);
    if (size.width == 0) {
        return nullptr;
    }
    if (dpi <= BASE_DPI || dpi == DENSE_DPI) {
        return MakeBitmap(size.width, size.height,
                          [&](std::uint32_t* bits) { return DecodeQoiImage(image, bits); });
    }
    Pixels drawn{size.width, size.height, {}};
    drawn.data.resize(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height));
    if (!DecodeQoiImage(image, drawn.data.data())) {
        return nullptr;
    }
    // Scales from the dense size, not the plain one, hence DENSE_DPI as the divisor; above 192 dpi
    // the image is enlarged.
    const Pixels shown = ResampleByArea(drawn, MulDiv(drawn.width, dpi, DENSE_DPI),
                                        MulDiv(drawn.height, dpi, DENSE_DPI));
    return MakeBitmap(shown.width, shown.height, [&](std::uint32_t* bits) {
        // Rows of 32-bit pixels need no padding in a bitmap, so one copy moves the whole image.
        std::memcpy(bits, shown.data.data(), shown.data.size() * sizeof(shown.data[0]));
        return true;
    });
}
// The icon is square, its width serving as its height too. It is loaded without LR_SHARED, so the
// caller must release it with DestroyIcon.
HICON LoadAppIcon(int dpi) {
    const int size = SystemMetricAt(SM_CXICON, dpi);
    return static_cast<HICON>(
        LoadImageW(Instance(), MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON, size, size, 0));
}
