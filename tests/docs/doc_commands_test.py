#!/usr/bin/env python3
"""The commands the README and docs/*.md show, against the tree and the
built tarvel-cli.

    doc_commands_test.py SOURCE_DIR TARVEL_CLI

Reads the code of every page: the fenced blocks line by line, and the inline
code spans.
  - A script it names (a name ending in .sh or .py) exists: a path from the
    top of the tree, or a bare name somewhere in it. One that is run as a
    command (written ./path, or a fenced line's first word) may be executed.
  - A tarvel-cli option it names is one of those the built tarvel-cli's
    --help lists: the options of a tarvel-cli command, in a block or a span,
    and every long option in a span of docs/cli.md, the page of tarvel-cli's
    options.
  - A tarvel-cli command of a fenced block, run with the built tarvel-cli in
    its place, ends with status 0 and writes something.
Exits 0 when all of this holds, 1 with every problem listed otherwise."""

import os
import pathlib
import re
import shlex
import subprocess
import sys

# A script's name, with or without a folder and a leading ./.
SCRIPT = re.compile(r"(?<![\w./-])(\./)?((?:[\w.-]+/)*[\w-]+\.(?:sh|py))(?![\w/.-])")
LONG_OPTION = re.compile(r"(?<![\w-])--[a-z][a-z0-9-]*")
# An option in tarvel-cli's --help: "  --attack N   ...", "  -h,--help   ...".
HELP_LINE = re.compile(r"^  (-[^\s]+)(?: (\S+))?\s{2,}\S")
# Folders of the tree that are no part of it: builds and git's own.
NOT_TREE = re.compile(r"^(build.*|\.git|dist)$")


def code_of(text):
    """(line number, code, in a fenced block?) for each fenced line and each
    inline span outside the fences."""
    fenced = False
    for number, line in enumerate(text.split("\n"), 1):
        if line.lstrip().startswith("```"):
            fenced = not fenced
            continue
        if fenced:
            yield number, line, True
        else:
            for span in re.findall(r"`([^`]+)`", line):
                yield number, span, False


def help_options(cli):
    """{option: takes a value} from the built tarvel-cli's --help."""
    out = subprocess.run([cli, "--help"], capture_output=True, text=True, check=True).stdout
    options = {}
    for line in out.split("\n"):
        match = HELP_LINE.match(line)
        if match:
            for name in match.group(1).split(","):
                options[name] = match.group(2) is not None
    return options


def tree_names(source):
    names = set()
    for folder, subfolders, files in os.walk(source):
        if folder == str(source):
            subfolders[:] = [d for d in subfolders if not NOT_TREE.match(d)]
        names.update(files)
    return names


def command_words(code):
    """The words of a shell line without its comment, or None where the
    shell could not split it."""
    try:
        return shlex.split(code, comments=True)
    except ValueError:
        return None


def option_names(arguments, options):
    """The options tarvel-cli's arguments name; the argument after an option
    with a value is its value unless it begins with "--"."""
    names = []
    value_next = False
    for argument in arguments:
        if value_next and not argument.startswith("--"):
            value_next = False
            continue
        value_next = False
        if argument == "--" or not argument.startswith("-"):
            continue
        if argument.startswith("--"):
            name = argument.split("=", 1)[0]
            value_next = "=" not in argument and options.get(name, False)
        else:
            name = argument[:2]
        names.append(name)
    return names


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    source = pathlib.Path(sys.argv[1]).resolve()
    cli = sys.argv[2]
    options = help_options(cli)
    if "--help" not in options or "--json" not in options:
        print(f"doc_commands_test: FAIL: no options read from {cli} --help", file=sys.stderr)
        return 1
    names_in_tree = tree_names(source)
    pages = [source / "README.md"] + sorted((source / "docs").glob("*.md"))
    problems = []
    scripts_seen = commands_run = 0

    for page in pages:
        where = page.relative_to(source)
        options_page = where == pathlib.Path("docs/cli.md")
        for number, code, fenced in code_of(page.read_text(encoding="utf-8")):
            at = f"{where}:{number}"
            words = command_words(code) or []
            for match in SCRIPT.finditer(code):
                scripts_seen += 1
                dot, path = match.group(1), match.group(2)
                if "/" in path:
                    file = source / path
                    if not file.is_file():
                        problems.append(f"{at}: {path} is not in the tree")
                        continue
                    run_as_command = dot or (fenced and words and words[0] == path)
                    if run_as_command and not os.access(file, os.X_OK):
                        problems.append(f"{at}: {path} is run as a command but may not be executed")
                elif path not in names_in_tree:
                    problems.append(f"{at}: no file {path} in the tree")

            named = []
            command = None
            for index, word in enumerate(words):
                if os.path.basename(word) in ("tarvel-cli", "tarvel-cli.exe") and (index == 0 or not fenced):
                    command = words[index + 1:]
                    named = option_names(command, options)
                    break
            if options_page and not fenced:
                named += LONG_OPTION.findall(code)
            for name in named:
                if name not in options:
                    problems.append(f"{at}: tarvel-cli has no option {name}")

            if fenced and command is not None:
                commands_run += 1
                run = subprocess.run([cli] + command, capture_output=True, text=True, timeout=60)
                if run.returncode != 0 or not run.stdout:
                    problems.append(f"{at}: `{code.split('#')[0].strip()}` ended with status "
                                    f"{run.returncode}: {run.stderr.strip()}")

    print(f"doc_commands_test: {len(pages)} pages, {scripts_seen} script names, "
          f"{commands_run} tarvel-cli commands run")
    # A reading that found nothing would pass without checking anything.
    if scripts_seen == 0 or commands_run == 0:
        problems.append("no script or no tarvel-cli command found in the code of the pages")
    for problem in problems:
        print(f"doc_commands_test: FAIL: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
