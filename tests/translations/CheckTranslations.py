#!/usr/bin/env python3
"""The windows' translation files, as the program reads them.

  CheckTranslations.py LUPDATE SOURCE_ROOT WORK_DIR TS...

Each .ts is first brought up to date with the sources of Forms/ and Platform/ in a copy under
WORK_DIR (lupdate -noobsolete, as the update-translations target does), so a text the windows
say that a file lacks comes back as a new, unfinished message. Then every message of the copy
must be finished and say something, keep its source's placeholders (%1, %n: the same ones, as
often) and its accelerator: exactly one & where the source has one, none where it has none
(&& is a written ampersand, no accelerator). One line a fault; exit 1 if any.
"""
import collections
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:\d+|n)")


def accelerators(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def faults_of(path):
    faults = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{os.path.basename(path)}: {name}: {source!r}"
            kind = translation.get("type") if translation is not None else "missing"
            if kind:
                faults.append(f"{where} is {kind}")
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
            for text in forms:
                if not text.strip():
                    faults.append(f"{where} has an empty translation")
                elif collections.Counter(PLACEHOLDER.findall(text)) != collections.Counter(PLACEHOLDER.findall(source)):
                    faults.append(f"{where}: {text!r} has other placeholders")
                elif accelerators(text) != min(1, accelerators(source)):
                    faults.append(f"{where}: {text!r} has {accelerators(text)} accelerators, the source {accelerators(source)}")
    return faults


def main(lupdate, root, work, files):
    os.makedirs(work, exist_ok=True)
    faults = []
    for ts in files:
        copy = os.path.join(work, os.path.basename(ts))
        shutil.copyfile(ts, copy)
        subprocess.run([lupdate, "-silent", "-locations", "none", "-noobsolete", "-I", root,
                        os.path.join(root, "Forms"), os.path.join(root, "Platform"), "-ts", copy],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        faults += faults_of(copy)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]))
