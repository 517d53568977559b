#include "dialogs/FillComboBox.h"

#include "foundation/Cp1252.h"

#include <QComboBox>

#include <algorithm>

namespace {

QString fromWindows1252(const std::string& i_text)
{
    std::u32string unicode;
    unicode.reserve(i_text.size());
    for (const char c : i_text)
        unicode += cp1252::toUnicode(static_cast<unsigned char>(c));
    return QString::fromStdU32String(unicode);
}

}  // namespace

void fillComboBoxWithStrings(std::vector<std::string> i_strs, int i_count, QComboBox* io_comboBox)
{
    if (io_comboBox == nullptr)
        return;
    io_comboBox->clear();
    const auto count = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(i_count, 0)), 0, i_strs.size());
    for (std::size_t i = 0; i < count; ++i)
        io_comboBox->addItem(fromWindows1252(i_strs[i]));
}
