#include "ui/dialog_template.h"

#include "ui/resource.h"

#include <array>

namespace {

// Rounds numerator / denominator to the nearest integer, halves away from zero.
int RoundedQuotient(int numerator, int denominator) {
    const int twice = 2 * numerator;
    return (twice >= 0 ? twice + denominator : twice - denominator) / (2 * denominator);
}

constexpr std::array<DialogItem, 15> PRACTICE_ITEMS = {{
    {IDC_START, ItemKind::ImageButton, "开始", {443, 253, 50, 14}, true},
    {IDC_EXIT, ItemKind::ImageButton, "退出", {443, 307, 50, 14}, true},
    {IDC_STOP, ItemKind::ImageButton, "取消", {443, 280, 50, 14}, true},
    {IDC_TIME, ItemKind::Edit, "", {436, 32, 65, 12}, true},
    {IDC_TYPED, ItemKind::Edit, "", {436, 54, 65, 12}, true},
    {IDC_ERRORS, ItemKind::Edit, "", {436, 75, 65, 12}, true},
    {IDC_MISSED, ItemKind::Edit, "", {436, 96, 65, 12}, true},
    {IDC_ACCURACY, ItemKind::Edit, "", {436, 117, 65, 12}, true},
    {IDC_SPEED, ItemKind::Edit, "", {436, 140, 65, 12}, true},
    {IDC_STATIC, ItemKind::Label, "设置练习时间：", {436, 164, 57, 8}, false},
    {IDC_MINUTES, ItemKind::Edit, "", {436, 183, 35, 12}, true},
    {IDC_STATIC, ItemKind::Label, "分钟", {480, 185, 17, 8}, false},
    {IDC_STATIC, ItemKind::Label, "下降间隔时间：", {436, 207, 57, 8}, false},
    {IDC_INTERVAL, ItemKind::Edit, "", {436, 224, 35, 12}, true},
    {IDC_STATIC, ItemKind::WrappingLabel, "毫秒", {480, 225, 17, 8}, false},
}};

} // namespace

int DluToPixelsX(int dlu) {
    return RoundedQuotient(dlu * DLU_BASE_X, 4);
}

int DluToPixelsY(int dlu) {
    return RoundedQuotient(dlu * DLU_BASE_Y, 8);
}

QRect DluToPixels(const DluRect& rect) {
    return QRect(DluToPixelsX(rect.x), DluToPixelsY(rect.y), DluToPixelsX(rect.width),
                 DluToPixelsY(rect.height));
}

const DialogTemplate PRACTICE_TEMPLATE = {
    {0, 0, 513, 381},
    "Molvane指法练习软件 E-mail:",
    PRACTICE_ITEMS,
};
