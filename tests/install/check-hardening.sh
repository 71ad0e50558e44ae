#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the programs carry the hardening a Debian package gets, with hardening-check.
# Usage: check-hardening.sh PROGRAM EXCHANGE_SERVICE
#
# Two allowances, each for a reason hardening-check cannot see:
# - Control-flow protection is marked on a program only when every object linked in is marked, the C library's
#   start files too; where those lack the mark (Debian 12), no program can carry it, so it is not asked for.
# - The exchange service's only fortifiable calls copy buffers whose sizes are known at run time alone, so the
#   compiler has nothing to check and hardening-check reports "only unprotected functions" although the service
#   is built with _FORTIFY_SOURCE like the program (whose fortified calls the check does find).
set -eu
program=$1
service=$2

cfi=""
start_file=$(${CXX:-g++} -print-file-name=Scrt1.o)
if ! readelf -n "$start_file" 2>/dev/null | grep -q "x86 feature: IBT, SHSTK"; then
    echo "The C library's start files carry no control-flow mark here; not asked for."
    cfi="--nocfprotection"
fi
case "$(uname -m)" in
    x86_64 | i?86) ;;
    *) cfi="--nocfprotection" ;;
esac

hardening-check $cfi "$program"
hardening-check $cfi --nofortify "$service"
