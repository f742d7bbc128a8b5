#!/usr/bin/env python3
"""Writes a zip archive whose bytes depend only on the members' names and
contents: members in the order given, each dated SOURCE_DATE_EPOCH (UTC),
the same mode for all, no extra fields, deflated at level 9. Names that are
not ASCII are stored as UTF-8 with the flag that says so.

    deterministic_zip.py ARCHIVE NAME=FILE...
"""
import os
import sys
import time
import zipfile


def main(archive, members):
    moment = time.gmtime(int(os.environ["SOURCE_DATE_EPOCH"]))[:6]
    with zipfile.ZipFile(archive, "w") as zip_file:
        for member in members:
            name, path = member.split("=", 1)
            info = zipfile.ZipInfo(name, date_time=moment)
            info.create_system = 3  # Unix, so that the mode below is read
            info.external_attr = 0o100644 << 16
            with open(path, "rb") as source:
                zip_file.writestr(info, source.read(),
                                  compress_type=zipfile.ZIP_DEFLATED, compresslevel=9)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
