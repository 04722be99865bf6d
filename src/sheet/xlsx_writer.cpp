/*
 * Writes a workbook to an .xlsx file through libxlsxwriter. The library works on a staged file:
 * page setup, column widths and merges go in first, then the rows from top to bottom, and closing
 * produces the file, which is then committed to its final path. An error from the library becomes
 * a WriteError that is given the final path, not the staged one. Rows and columns count from 1 in
 * the workbook and from 0 in the library.
 */
#include "sheet/xlsx_writer.h"

#include "core/errors.h"
#include "core/output_files.h"
#include "core/paths.h"

#include <QDir>
#include <QStorageInfo>

#include <xlsxwriter.h>

#include <memory>

namespace tolvenar::sheet {
namespace {

// Excel turns a text such as "007" into the number 7 when the cell is edited, unless it has the
// text format.
bool looksLikeNumberOrFormula(const QString& text)
{
    return !text.isEmpty() && QStringView(u"0123456789=+-").contains(text.front());
}

/// Rows go to a temporary file as soon as the next one begins, so they must come in order.
class Writer {
public:
    Writer(const QString& stagedPath, QString target) : target_(std::move(target))
    {
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        book_.reset(workbook_new_opt(stagedPath.toUtf8().constData(), &options));
        sheet_ = book_ ? workbook_add_worksheet(book_.get(), "Sheet1") : nullptr;
        // The temporary file for the rows is opened along with the sheet, and close() relies on it
        // being there.
        if (!sheet_ || !sheet_->optimize_tmpfile)
            throw WriteError(target_, u"无法建立临时文件"_s);
    }

    void setUp(const Workbook& workbook)
    {
        // The library escapes control characters in cells only; here one would make the file unreadable.
        QByteArray title = workbook.title.toUtf8().removeIf([](char c) { return uchar(c) < ' '; });
        lxw_doc_properties properties{};
        properties.title = title.data();
        check(workbook_set_properties(book_.get(), &properties));

        constexpr int a4 = 9;
        worksheet_set_paper(sheet_, a4);
        worksheet_center_horizontally(sheet_);
        if (workbook.page.landscape)
            worksheet_set_landscape(sheet_);
        // One page wide and, with 0, as many pages high as it takes.
        if (workbook.page.fitsWidth)
            worksheet_fit_to_pages(sheet_, 1, 0);
        if (workbook.page.headingRows > 0)
            check(worksheet_repeat_rows(sheet_, 0, workbook.page.headingRows - 1));

        for (const auto& [column, width] : workbook.columnWidths())
            check(worksheet_set_column(sheet_, column - 1, column - 1, width, nullptr));
        // Without text and format a merge writes no cell, and so begins no row.
        for (const Range& range : workbook.merges()) {
            check(worksheet_merge_range(sheet_, range.top - 1, range.left - 1, range.bottom - 1,
                                        range.right - 1, "", nullptr));
        }
    }

    void writeRow(const Workbook& workbook, int row, std::vector<Range>& cutCells)
    {
        if (const double height = workbook.rowHeight(row); height > 0)
            check(worksheet_set_row(sheet_, row - 1, height, nullptr));
        int column = 0;
        for (Style style : workbook.stylesOf(row)) {
            QString text = workbook.text(row, ++column);
            // The column has been counted by now, so skipping does not shift the cells after it.
            // An empty cell with a style of its own is still written.
            if (text.isEmpty() && style == Style{})
                continue;
            // Within a cell a line ends with a line feed alone.
            if (text.contains(u'\r'))
                text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
            // The text is passed as a C string, which would end at a null character.
            text.remove(u'\0');
            if (text.size() > mostCharactersInCell) {
                // If the first character dropped is the second half of a surrogate pair, its first
                // half goes too, or an invalid character would stay at the end.
                text.truncate(mostCharactersInCell -
                              (text.at(mostCharactersInCell).isLowSurrogate() ? 1 : 0));
                cutCells.emplace_back(row, column);
            }
            // Dropping the guard where it is not needed lets more cells share a format.
            style.guardsText = style.guardsText && looksLikeNumberOrFormula(text);
            check(worksheet_write_string(sheet_, row - 1, column - 1, text.toUtf8().constData(),
                                         format(style)));
        }
    }

    void close()
    {
        // The library copies the rows into a second temporary file, and checks its writes to neither.
        FILE* rows = sheet_->optimize_tmpfile;
        const qint64 room = QStorageInfo(QDir::tempPath()).bytesAvailable();
        // Flushing brings out write errors that are still pending and makes the size complete. The
        // copy is granted that size and a margin of 1 MiB, so 5 MiB of rows ask for 6 MiB; a
        // negative room means that it is unknown.
        if (std::fflush(rows) != 0 || std::ferror(rows) != 0 ||
            (room >= 0 && room < std::ftell(rows) + (1 << 20)))
            throw WriteError(target_, u"存放临时文件的磁盘空间不足"_s);
        // workbook_close() frees the workbook even when it fails, so ownership is given up first,
        // or the destructor would close it again.
        check(workbook_close(book_.release()));
    }

private:
    void check(lxw_error error) const
    {
        if (error == LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE)
            throw WriteError(target_, u"行数超过了Excel表格的上限"_s);
        if (error != LXW_NO_ERROR)
            throw WriteError(target_, u"文件夹不可写入，或磁盘空间不足"_s);
    }

    lxw_format* format(const Style& style)
    {
        // The enums index these tables, so the order of both must agree.
        constexpr uint8_t horizontals[] = {LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
        constexpr uint8_t verticals[] = {LXW_ALIGN_NONE, LXW_ALIGN_VERTICAL_CENTER,
                                         LXW_ALIGN_VERTICAL_DISTRIBUTED};
        constexpr uint8_t borders[] = {LXW_BORDER_NONE, LXW_BORDER_THIN, LXW_BORDER_MEDIUM};
        constexpr uint8_t textFormat = 49;

        // A style met for the first time makes a null entry, which is filled in below; the
        // workbook owns the formats.
        lxw_format*& made = formats_[style];
        if (made)
            return made;
        made = workbook_add_format(book_.get());
        format_set_font_name(made, style.face == Face::Song ? "宋体" : "黑体");
        format_set_font_size(made, style.size);
        format_set_align(made, horizontals[int(style.horizontal)]);
        format_set_align(made, verticals[int(style.vertical)]);
        format_set_left(made, borders[int(style.left)]);
        format_set_right(made, borders[int(style.right)]);
        format_set_top(made, borders[int(style.top)]);
        format_set_bottom(made, borders[int(style.bottom)]);
        if (style.guardsText)
            format_set_num_format_index(made, textFormat);
        return made;
    }

    QString target_;
    /// Only closing frees all that the library holds. What it then writes is the staged file, which is
    /// dropped.
    std::unique_ptr<lxw_workbook, lxw_error (*)(lxw_workbook*)> book_{nullptr, workbook_close};
    lxw_worksheet* sheet_ = nullptr;
    std::map<Style, lxw_format*> formats_;
};

} // namespace

QString WrittenWorkbook::nameLine() const
{
    return u"（文件名称为：%1）"_s.arg(QDir::toNativeSeparators(path));
}

QString WrittenWorkbook::summary() const
{
    if (cutCells.empty())
        return nameLine();
    return nameLine() +
           u"\n注：有%1处内容超过了Excel单元格的上限，超出的部分没有写入。"_s.arg(cutCells.size());
}

WrittenWorkbook writeXlsx(const Workbook& workbook, FileSystem& files, const QString& folder,
                          const QString& name, const Progress& progress)
{
    WrittenWorkbook written{resolvePath(folder, safeFileName(name) + u".xlsx"_s)};
    OutputFiles output(files);
    // Declared after `output`, so that on an exception the library closes the staged file before
    // `output` is destroyed.
    Writer writer(output.stage(written.path), written.path);
    writer.setUp(workbook);
    for (int row = 1; row <= workbook.rowCount(); ++row) {
        writer.writeRow(workbook, row, written.cutCells);
        progress(row, workbook.rowCount());
    }
    writer.close();
    output.commit();
    return written;
}

QString waitingText(double percent)
{
    // Neither end shows a figure; in between, 37.5 reads as 37.50.
    if (percent <= 0 || percent >= 100)
        return u"正在形成Excel文件，请等待................."_s;
    return u"正在加载Excel资料数据，进度为【%1％】................."_s.arg(percent, 0, 'f', 2);
}

} // namespace tolvenar::sheet
