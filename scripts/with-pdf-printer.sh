#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with a CUPS PDF printer as the default printer, so a test can print through
# the real spooler and read back the PDF. Starts cupsd when none runs (needs root, as in CI);
# without it the command runs as it is and the spooler test skips.
set -uo pipefail
printer=TarnwickTestPDF
if command -v cupsd >/dev/null && command -v lpadmin >/dev/null; then
    # lpstat -r exits 0 either way; only its words tell whether the scheduler runs.
    running() { lpstat -r 2>/dev/null | grep -q "is running"; }
    if ! running && [ "$(id -u)" -eq 0 ]; then
        cupsd >/dev/null 2>&1
        for _ in $(seq 50); do running && break; sleep 0.1; done
    fi
    if running; then
        ppd=$(lpinfo -m 2>/dev/null | awk '/CUPS-PDF_opt.ppd/ {print $1; exit}')
        if [ -n "$ppd" ] && ! lpstat -v "$printer" >/dev/null 2>&1; then
            lpadmin -p "$printer" -E -v cups-pdf:/ -m "$ppd" >/dev/null 2>&1 || true
        fi
        if lpstat -v "$printer" >/dev/null 2>&1; then
            # The default for this run only: CUPS clients read it from the environment.
            export PRINTER="$printer" LPDEST="$printer"
            export TW_PDF_PRINTER_OUT="${HOME}/PDF:/var/spool/cups-pdf"
        fi
    fi
fi
exec "$@"
