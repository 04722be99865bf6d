#include "fuzzer.h"

void tolvenar::fuzz::tryInput(BytesView input)
{
    std::optional<dbf::MemoFile> memos = dbf::MemoFile::fromImage(Bytes(input));
    if (!memos)
        return;
    std::map<quint32, Bytes> entries;
    for (quint32 block = 0; block < 256; ++block) {
        if (memos->holds(block))
            entries[block] = memos->text(block);
    }
    // A new entry must never land on an old one, whatever the header claims to be free.
    require(memos->text(memos->append("new")) == "new");
    for (const auto& [block, text] : entries)
        require(memos->text(block) == text);
}
