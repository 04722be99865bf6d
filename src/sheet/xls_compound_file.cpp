/*
 * Packs a stream of bytes into a compound file and finds a stream by name in such a file, both in
 * memory through libgsf. around() throws a Failure if libgsf cannot build the file, whereas
 * stream() returns nullopt for input it cannot use. The library objects are held by owned(), so
 * early returns and exceptions release them.
 */
#include "sheet/xls_compound_file.h"

#include "core/errors.h"

#include <memory>

// GLib has a member named like this macro of Qt.
#undef signals
#include <gsf/gsf.h>

namespace tolvenar::sheet::compound_file {
namespace {

// A unique_ptr skips its deleter for null, so a failed libgsf call can be wrapped first and tested
// afterwards.
template <typename Object>
auto owned(Object* object)
{
    return std::unique_ptr<Object, void (*)(gpointer)>(object, g_object_unref);
}

void initialise()
{
    // A function's static is initialised once, even when several threads arrive together.
    [[maybe_unused]] static const bool once = (gsf_init(), true);
}

const guint8* dataOf(BytesView bytes)
{
    return reinterpret_cast<const guint8*>(bytes.data());
}

} // namespace

Bytes around(const char* streamName, BytesView stream)
{
    initialise();
    const auto memory = owned(gsf_output_memory_new());
    const auto file = owned(gsf_outfile_msole_new(memory.get()));
    const auto child = owned(gsf_outfile_new_child(file.get(), streamName, FALSE));
    // The order matters: the child is closed before its container, and closing the container
    // completes the file in memory. Only then are the bytes below fit to be read.
    if (!gsf_output_write(child.get(), stream.size(), dataOf(stream)) || !gsf_output_close(child.get()) ||
        !gsf_output_close(GSF_OUTPUT(file.get())))
        throw Failure(u"libgsf could not build a compound file in memory"_s);
    // Copied out, because the buffer belongs to the memory object and goes with it on return.
    return {reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()))),
            size_t(gsf_output_size(memory.get()))};
}

std::optional<Bytes> stream(BytesView file, std::span<const char* const> names)
{
    if (file.empty())
        return std::nullopt;
    initialise();
    // FALSE leaves the bytes with the caller; they are not copied, so the view must stay valid
    // throughout this function.
    const auto memory = owned(gsf_input_memory_new(dataOf(file), std::ssize(file), FALSE));
    const auto folder = owned(gsf_infile_msole_new(memory.get(), nullptr));
    if (!folder)
        return std::nullopt;

    // Some writers spell the names in capitals.
    for (const char* wanted : names) {
        // The order of names decides, not the order in the file: each name is tried against all
        // top-level entries before the next one.
        for (int index = 0; index < gsf_infile_num_children(folder.get()); ++index) {
            const char* name = gsf_infile_name_by_index(folder.get(), index);
            if (!name || g_ascii_strcasecmp(name, wanted) != 0)
                continue;
            const auto child = owned(gsf_infile_child_by_index(folder.get(), index));
            const gsf_off_t size = child ? gsf_input_size(child.get()) : 0;
            // A stream cannot be larger than the file around it, so a damaged size is turned away
            // before memory is allocated for it. A match that is empty or unreadable ends the
            // search; later names are not tried.
            if (size <= 0 || size > std::ssize(file))
                return std::nullopt;
            Bytes bytes(size, '\0');
            if (!gsf_input_read(child.get(), size, reinterpret_cast<guint8*>(bytes.data())))
                return std::nullopt;
            return bytes;
        }
    }
    return std::nullopt;
}

} // namespace tolvenar::sheet::compound_file
