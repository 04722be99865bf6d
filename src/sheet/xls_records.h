#pragma once

#include "core/little_endian.h"
#include "sheet/xls_format.h"

namespace tolvenar::sheet::xls {

/// Walks the records of a workbook's stream, field by field. What does not fit into one record goes on in
/// `Continue` records, and reading follows it there. Reading past the end throws DamagedFile.
class Records {
public:
    /// `path` is for messages.
    Records(BytesView stream, QString path) : stream_(stream), rest_(stream), path_(std::move(path)) {}

    /// The next record is the one at this offset of the stream.
    void seek(size_t offset);
    /// Leaves whatever is unread of the current record.
    RecordType next();
    /// How much is unread of the current record, not counting its continuations.
    size_t unread() const { return body_.size(); }
    /// Whether the current record and its continuations are read.
    bool exhausted() const { return body_.empty() && !continues(); }

    template <typename Number>
    Number read()
    {
        return readLittle<Number>(bytes(sizeof(Number)));
    }
    Bytes bytes(size_t count);
    /// A text of Excel 97, from the flags that follow its length. Its formatting is passed over.
    QString unicodeText(size_t length);

    void require(bool sound) const;

private:
    bool continues() const;
    void goOn();

    BytesView stream_;
    BytesView body_;
    BytesView rest_;
    QString path_;
};

} // namespace tolvenar::sheet::xls
