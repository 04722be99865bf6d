#!/usr/bin/env bash
# Fuzzes every file reader, side by side.  Usage: scripts/fuzz.sh [SECONDS]
# Logs, corpora and findings stay in build/fuzz/runs.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
runs=build/fuzz/runs

readers=()
for source in fuzz/*_fuzzer.cpp; do readers+=("$(basename "$source" _fuzzer.cpp)"); done

scripts/install-packages.sh build test checks
cmake --preset fuzz
cmake --build build/fuzz --target "${readers[@]/%/_fuzzer}"

for reader in "${readers[@]}"; do mkdir -p "$runs/$reader"; done
for age in current old; do
    data=tests/data/folder-$age/DATAS
    cat "$data/QIRNXSZK.DBF" <(printf MEMOFILE) "$data/QIRNXSZK.FPT" >"$runs/table/$age"
    cat "$data/qirnbase.DBC" <(printf MEMOFILE) "$data/qirnbase.DCT" >"$runs/container/$age"
    cp "$data/QIRNXSZK.FPT" "$runs/memo/$age"
done
printf 'Tolvenar journal 1\nP\1\0\0\0\0\0\0\0\7\0\0\0\2\0\0\0datas/axy' >"$runs/journal/patch"
/usr/bin/python3 - "$runs" tests/data/folder-current/DATAS <<'PYTHON'
import struct, sys
runs, data = sys.argv[1:]
read = lambda name: open(f'{data}/{name}', 'rb').read()
def save(name, *parts):
    open(f'{runs}/{name}', 'wb').write(b''.join(parts))
def counted(table, rows):
    return table[:4] + struct.pack('<I', rows) + table[8:]

# Writers that stopped between adding a row and counting it.
table, memos, container = read('QIRNXSZK.DBF'), read('QIRNXSZK.FPT'), read('qirnbase.DBC')
rows = struct.unpack_from('<I', table, 4)[0]
for name, count in [('short', rows - 1), ('uncounted', 0)]:
    save(f'table/{name}', counted(table, count), b'MEMOFILE', memos)
save('container/short', counted(container, struct.unpack_from('<I', container, 4)[0] - 1),
     b'MEMOFILE', read('qirnbase.DCT'))

# Pointers past the end: memo blocks that a cut memo file lacks, a free block and an entry beyond the
# file, and a journal entry longer than the journal.
save('table/memos-cut', table, b'MEMOFILE', memos[:len(memos) // 2])
save('memo/free-past-end', struct.pack('>I', 0xFFFFFF), memos[4:])
save('memo/entry-past-end', memos[:516], struct.pack('>I', 0x7FFFFFFF), memos[520:])
entry = lambda action, number, path, size, rest=b'': (
    action + struct.pack('<qII', number, len(path), size) + path + rest)
save('journal/entry-past-end', b'Tolvenar journal 1\n', entry(b'P', 1, b'datas/a', 0x7FFFFFFF, b'xy'))
save('journal/patch-past-end', b'Tolvenar journal 1\n', entry(b'P', 2**62, b'datas/a', 2, b'xy'))
PYTHON
cp tests/data/workbooks/*.xls "$runs/xls"
/usr/bin/python3 - "$runs/xls" <<'PYTHON'
import datetime, sys, xlwt
book = xlwt.Workbook()
row = book.add_sheet('员工').row(0)
for column, value in enumerate(['张三' * 20, 7, 0.5, True, xlwt.Formula('1+1'), datetime.date(1980, 5, 12)]):
    row.write(column, value, xlwt.easyxf(num_format_str='yyyy-m-d' if column == 5 else 'General'))
book.save(sys.argv[1] + '/small.xls')
open(sys.argv[1] + '/records', 'wb').write(book.get_biff_data())
PYTHON

fuzzers=()
for reader in "${readers[@]}"; do
    "build/fuzz/${reader}_fuzzer" -max_total_time="$seconds" -timeout=20 -malloc_limit_mb=512 -close_fd_mask=2 \
        -artifact_prefix="$runs/$reader-" "$runs/$reader" 2>"$runs/$reader.log" &
    fuzzers+=($!)
done
status=0
for i in "${!fuzzers[@]}"; do
    wait "${fuzzers[$i]}" && continue
    status=1
    echo "${readers[$i]}: a finding, kept in $runs/${readers[$i]}-*" >&2
    tail -n 30 "$runs/${readers[$i]}.log" >&2
done
grep -H "^Done" "$runs"/*.log
exit $status
