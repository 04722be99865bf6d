#include "core/notice.h"

namespace tolvenar {

QString titleText(Title title)
{
    switch (title) {
    case Title::Gentle: return u"温馨提示："_s;
    case Title::GentleBare: return u"温馨提示"_s;
    case Title::Sincere: return u"真情提示："_s;
    case Title::Special: return u"特别提示："_s;
    case Title::Solemn: return u"郑重提示："_s;
    case Title::Plain: return u"提示："_s;
    case Title::Program: return u"Tolvenar："_s;
    case Title::Error: return u"Tolvenar操作错误："_s;
    case Title::Untitled: break;
    }
    return {};
}

} // namespace tolvenar
