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
for fuzzer in "${fuzzers[@]}"; do wait "$fuzzer" || status=1; done
tail -n 1 "$runs"/*.log
exit $status
