/*
 * Lists the sheet designs on offer and converts them to and from their short codes; parsing
 * compares with that list, so a code outside it gives no result.
 */
#include "store/layout_code.h"

namespace tolvenar::store {

std::vector<LayoutCode> LayoutCode::offeredFor(Paper paper)
{
    // The order matters: the first pair with the first photo size is the default, "A284M" for A4
    // and "B282M" for B5.
    constexpr std::pair<int, int> a4[] = {{28, 4}, {28, 2}, {26, 2}, {24, 2}};
    constexpr std::pair<int, int> b5[] = {{28, 2}, {26, 2}, {24, 2}, {28, 0}};

    std::vector<LayoutCode> codes;
    for (const auto& [singleLine, memo] : paper == Paper::A4 ? a4 : b5) {
        for (const PhotoSize photo : {PhotoSize::Default, PhotoSize::TwoInch, PhotoSize::OneInch})
            codes.push_back({paper, singleLine, memo, photo});
    }
    return codes;
}

std::optional<LayoutCode> LayoutCode::parse(const QString& text)
{
    // A text that begins with another letter than A is compared with the B5 codes and must equal
    // one exactly.
    for (const LayoutCode& code : offeredFor(text.startsWith(u'A') ? Paper::A4 : Paper::B5)) {
        if (code.text() == text)
            return code;
    }
    return std::nullopt;
}

QString LayoutCode::text() const
{
    return QString::asprintf("%c%d%d%c", char(paper), singleLineBoxes, memoBoxes, char(photo));
}

QString LayoutCode::boxesText() const
{
    return u"%1个单栏、"_s.arg(singleLineBoxes) +
           (memoBoxes == 0 ? u"无多栏"_s : u"%1个多栏"_s.arg(memoBoxes));
}

} // namespace tolvenar::store
