#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the programs carry the hardening a Debian package gets, with hardening-check.
# Usage: check-hardening.sh PROGRAM EXCHANGE_SERVICE
#
# Allowances, each for a reason hardening-check cannot see:
# - Control-flow protection (x86) is marked on a program only when every object linked in is marked, the C
#   library's start files too. Every object of ours carries the IBT and SHSTK mark (-fcf-protection); the C
#   library's Scrt1.o, crti.o and crtn.o do not on Debian 12 and 13 (the linker's -z cet-report=warning names those
#   three for an empty main), so no program there can carry it, and it is not asked for. Branch protection is AArch64's counterpart and is asked for there alone (newer hardening-check
#   versions check it on every architecture).
# - The exchange service's only fortifiable calls copy buffers whose sizes are known at run time alone, so the
#   compiler has nothing to check and hardening-check reports "only unprotected functions" although the service
#   is built with _FORTIFY_SOURCE like the program (whose fortified calls the check does find).
set -eu
program=$1
service=$2

allowances=""
case "$(uname -m)" in
    x86_64 | i?86)
        start_file=$(${CXX:-g++} -print-file-name=Scrt1.o)
        if ! readelf -n "$start_file" 2>/dev/null | grep -q "x86 feature: IBT, SHSTK"; then
            echo "The C library's start files carry no control-flow mark here; not asked for."
            allowances="--nocfprotection"
        fi
        ;;
    *) allowances="--nocfprotection" ;;
esac
if [ "$(uname -m)" != aarch64 ] && hardening-check --help 2>&1 | grep -q -- --nobranchprotection; then
    allowances="$allowances --nobranchprotection"
fi

# shellcheck disable=SC2086
hardening-check $allowances "$program"
# shellcheck disable=SC2086
hardening-check $allowances --nofortify "$service"
