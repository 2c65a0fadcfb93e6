#!/usr/bin/env python3
"""Runs clang-tidy, with the checks of .clang-tidy, over every source file of the tree.

It also holds every file of the product's folders to at most 450 lines, as .clang-tidy holds their
functions to at most 60; the tests are held to neither.

The compile commands are those of a build that has been made, build/check by default. A file is
checked again only when its source, one of the headers it includes, its compile command, the
configuration or clang-tidy itself has changed since a run that found nothing in it. Each finding
is printed once, under its file, with the check that made it; the exit status is 1 when there are
any, 2 when the build is missing.
"""

import argparse
import concurrent.futures
import glob
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# GCC knows warning options that clang does not; the compiler keeps them, clang-tidy passes over
# them.
EXTRA_ARGUMENTS = ["--extra-arg=-Wno-unknown-warning-option"]

# The product's folders, whose files are held to a length; tests/ and bench/ are not among them.
PRODUCT_FOLDERS = ["app", "base", "menus", "platform", "screens", "tools"]
MOST_FILE_LINES = 450

DIAGNOSTIC = re.compile(r"^(?P<path>[^\s:][^:]*):(?P<line>\d+):(?P<column>\d+): "
                        r"(?P<level>warning|error): (?P<text>.*?)(?: \[(?P<check>[^\]]+)\])?$")


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-p", dest="build", default="build/check",
                        help="the build folder whose compile commands are used")
    parser.add_argument("-j", dest="jobs", type=int, default=os.cpu_count(),
                        help="how many files are checked at once")
    parser.add_argument("--all", action="store_true",
                        help="check every file, also those unchanged since a clean run")
    parser.add_argument("files", nargs="*", help="only these sources (paths or folders)")
    return parser.parse_args()


def in_tree(path, build):
    return path.startswith(ROOT + os.sep) and not path.startswith(build + os.sep)


def translation_units(build, wanted):
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as database:
        entries = json.load(database)
    wanted = [os.path.abspath(path) for path in wanted]
    units = []
    for entry in entries:
        source = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if not in_tree(source, build):
            continue  # generated sources
        if wanted and not any(source == path or source.startswith(path + os.sep)
                              for path in wanted):
            continue
        arguments = shlex.split(entry["command"])
        output = arguments[arguments.index("-o") + 1] if "-o" in arguments else None
        units.append({"source": source, "command": entry["command"], "output": output})
    return sorted(units, key=lambda unit: unit["source"])


# The headers of each object, as the last build found them: {object: [path, ...]}.
def dependencies(build):
    listing = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True,
                             text=True, check=False).stdout
    found = {}
    current = None
    for line in listing.splitlines():
        if not line.strip():
            current = None
        elif not line.startswith(" "):
            name, _, state = line.partition(": ")
            current = [] if "VALID" in state else None
            if current is not None:
                found[name] = current
        elif current is not None:
            current.append(os.path.normpath(os.path.join(build, line.strip())))
    return found


class Fingerprints:
    """What a file's check depends on, hashed. Files of the system count by size and time."""

    def __init__(self, build):
        self.build = build
        self.files = {}
        version = subprocess.run(["clang-tidy", "--version"], capture_output=True, text=True,
                                 check=False).stdout
        digest = hashlib.sha256(version.encode() + repr(EXTRA_ARGUMENTS).encode())
        # The configuration of the tree and those of its folders that change it.
        for config in sorted(glob.glob(os.path.join(ROOT, ".clang-tidy")) +
                             glob.glob(os.path.join(ROOT, "*", ".clang-tidy"))):
            with open(config, "rb") as content:
                digest.update(content.read())
        self.common = digest.hexdigest()

    def of_file(self, path):
        if path not in self.files:
            try:
                if path.startswith(ROOT + os.sep):
                    with open(path, "rb") as content:
                        self.files[path] = hashlib.sha256(content.read()).hexdigest()
                else:
                    status = os.stat(path)
                    self.files[path] = f"{status.st_size}:{status.st_mtime_ns}"
            except OSError:
                self.files[path] = "missing"
        return self.files[path]

    def of_unit(self, unit, headers):
        if headers is None:
            return None
        digest = hashlib.sha256((self.common + unit["command"]).encode())
        for path in [unit["source"], *headers]:
            digest.update(f"{path}={self.of_file(path)}\n".encode())
        return digest.hexdigest()


def check(unit, build):
    run = subprocess.run(["clang-tidy", "-p", build, "--quiet", *EXTRA_ARGUMENTS, unit["source"]],
                         capture_output=True, text=True, check=False)
    findings = []
    for line in run.stdout.splitlines():
        match = DIAGNOSTIC.match(line)
        if match:
            path = os.path.relpath(os.path.normpath(match["path"]), ROOT)
            findings.append((path, int(match["line"]), int(match["column"]), match["level"],
                             match["text"], match["check"] or "compiler"))
    if run.returncode != 0 and not findings:
        tail = (run.stderr.strip().splitlines() or ["no output"])[-1]
        path = os.path.relpath(unit["source"], ROOT)
        findings.append((path, 0, 0, "error", f"clang-tidy failed: {tail}", "clang-tidy"))
    return findings


def product_files(wanted):
    wanted = [os.path.abspath(path) for path in wanted]
    for folder in PRODUCT_FOLDERS:
        for directory, _, names in os.walk(os.path.join(ROOT, folder)):
            for path in (os.path.join(directory, name) for name in names):
                if not wanted or any(path == place or path.startswith(place + os.sep)
                                     for place in wanted):
                    yield path


def long_files(wanted):
    findings = []
    for path in product_files(wanted):
        with open(path, "rb") as content:
            text = content.read()
        lines = text.count(b"\n") + (1 if text and not text.endswith(b"\n") else 0)
        if lines > MOST_FILE_LINES:
            findings.append((os.path.relpath(path, ROOT), MOST_FILE_LINES + 1, 1, "warning",
                             f"the file has {lines} lines (at most {MOST_FILE_LINES})",
                             "file-size"))
    return findings


def report(findings):
    by_file = {}
    for finding in sorted(set(findings)):
        by_file.setdefault(finding[0], []).append(finding)
    checks = {}
    for path, lines in by_file.items():
        print(f"\n{path}")
        for _, line, column, level, text, check_name in lines:
            print(f"  {line}:{column}: {level}: {text} [{check_name}]")
            checks[check_name] = checks.get(check_name, 0) + 1
    if checks:
        print("\nBy check:")
        for check_name, count in sorted(checks.items(), key=lambda item: (-item[1], item[0])):
            print(f"  {count:5}  {check_name}")
    return sum(checks.values()), len(by_file)


def main():
    arguments = parse_arguments()
    build = os.path.abspath(os.path.join(ROOT, arguments.build))
    if not os.path.exists(os.path.join(build, "compile_commands.json")):
        print(f"tidy: {arguments.build} has not been built; run ./check first", file=sys.stderr)
        return 2

    units = translation_units(build, arguments.files)
    headers = dependencies(build)
    fingerprints = Fingerprints(build)
    passed = os.path.join(build, "tidy-passed")
    os.makedirs(passed, exist_ok=True)

    pending = []
    for unit in units:
        unit["key"] = fingerprints.of_unit(unit, headers.get(unit["output"]))
        if arguments.all or not unit["key"] or not os.path.exists(os.path.join(passed, unit["key"])):
            pending.append(unit)

    started = time.monotonic()
    findings = long_files(arguments.files)
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, arguments.jobs)) as pool:
        for unit, found in zip(pending, pool.map(lambda unit: check(unit, build), pending)):
            findings.extend(found)
            if not found and unit["key"]:
                open(os.path.join(passed, unit["key"]), "w", encoding="utf-8").close()

    count, files = report(findings)
    seconds = time.monotonic() - started
    print(f"\nclang-tidy: {count} findings in {files} files; checked {len(pending)} of {len(units)} "
          f"sources (the rest unchanged since a clean run) in {seconds:.0f} s with -j{arguments.jobs}")
    return 1 if count else 0


if __name__ == "__main__":
    sys.exit(main())
