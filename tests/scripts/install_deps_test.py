#!/usr/bin/env python3
"""The package logic of scripts/install-deps.sh, without apt.

    install_deps_test.py PATH_TO_INSTALL_DEPS_SH

The script runs as a user who is not root (as root: as nobody, through
setpriv), from a copy in a sandbox of the test's own that this user can read:
the checkout may lie in a folder only its owner can enter (a clone in
`mktemp -d` or in /root), which nobody cannot reach. Fakes come first on PATH:
  - dpkg-query and locale report what the case says is installed;
  - sudo behaves as a sudo that needs a password (or, in some cases, none),
    and records each call, whether it had a terminal to ask on, without
    running anything;
  - apt-get records a call that did not go through sudo.
A terminal is given through `script`; without one the script runs in a new
session, which has no controlling terminal. Exits 0 when every case passes.
"""

import os
import pwd
import shutil
import subprocess
import sys
import tempfile

NOBODY = 65534
# The user the script runs as; as root, the test drops to nobody.
RUNS_AS = "nobody" if os.geteuid() == 0 else pwd.getpwuid(os.geteuid()).pw_name

# What the window and tarvel-cli cannot be built without, and what only the
# tests and the other scripts need.
BUILD_NEEDS = {"cmake", "g++", "qt6-base-dev", "qt6-translations-l10n", "libcli11-dev",
               "nlohmann-json3-dev", "libutfcpp-dev", "fonts-nanum"}
# What the web page cannot be built without, and what it never needs.
WEB_NEEDS = {"emscripten", "nodejs", "cmake", "python3", "libfmt-dev", "libfast-float-dev", "libutfcpp-dev"}
WEB_NEVER = {"qt6-base-dev", "g++", "fonts-nanum", "chromium"}
TEST_ONLY = {"wine", "g++-mingw-w64-x86-64-posix", "clang-14", "libgtest-dev",
             "libbenchmark-dev", "xvfb", "lintian", "locales"}

FAKES = {
    "dpkg-query": r"""#!/bin/sh
# dpkg-query -W -f=FORMAT PACKAGE
for package; do :; done
if grep -qxF -- "$package" "$FAKE_DIR/installed"; then printf 'install ok installed'; exit 0; fi
echo "dpkg-query: no packages found matching $package" >&2
exit 1
""",
    "locale": r"""#!/bin/sh
printf '%s\n' C C.utf8 POSIX
[ -e "$FAKE_DIR/de-locale" ] && echo de_DE.utf8
exit 0
""",
    # Records "<terminal|no-terminal> ARGS"; runs nothing.
    "sudo": r"""#!/bin/sh
if { true </dev/tty; } 2>/dev/null; then tty=terminal; else tty=no-terminal; fi
echo "$tty $*" >>"$FAKE_DIR/calls"
[ -e "$FAKE_DIR/nopasswd" ] && exit 0
if [ "$1" = -n ]; then echo "sudo: a password is required" >&2; exit 1; fi
if [ $tty = no-terminal ]; then echo "sudo: a terminal is required to read the password" >&2; exit 1; fi
echo "[sudo] password for $(id -un):" >/dev/tty
exit 0
""",
    "apt-get": r"""#!/bin/sh
echo "unprivileged apt-get $*" >>"$FAKE_DIR/calls"
exit 0
""",
}
# The real commands the script and the fakes use; nothing else is on PATH,
# so that a sudo of the machine is not found.
TOOLS = ["sh", "bash", "grep", "id", "env", "cat"]


class NotStarted(Exception):
    """The script could not be started at all: no case says anything."""


class Sandbox:
    def __init__(self, script):
        self.dir = tempfile.mkdtemp(prefix="install-deps-test.")
        os.chmod(self.dir, 0o755)
        # The script reads nothing but itself.
        self.script = os.path.join(self.dir, "install-deps.sh")
        shutil.copyfile(script, self.script)
        os.chmod(self.script, 0o644)
        self.tools = os.path.join(self.dir, "tools")
        os.mkdir(self.tools)
        for tool in TOOLS:
            os.symlink(shutil.which(tool), os.path.join(self.tools, tool))
        self.fakes = os.path.join(self.dir, "fakes")
        os.mkdir(self.fakes)
        for name, text in FAKES.items():
            path = os.path.join(self.fakes, name)
            with open(path, "w") as f:
                f.write(text)
            os.chmod(path, 0o755)
        self.state = os.path.join(self.dir, "state")

    def _run(self, command, env, terminal):
        """Runs COMMAND as RUNS_AS, from the sandbox, in a new session."""
        if terminal:
            command = ["/usr/bin/script", "-qec", " ".join(command), "/dev/null"]
        if os.geteuid() == 0:
            command = ["/usr/bin/setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}",
                       "--clear-groups", *command]
        try:
            done = subprocess.run(command, env=env, cwd=self.dir, stdin=subprocess.DEVNULL,
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                  start_new_session=True, timeout=60)
        except OSError as error:
            raise NotStarted(f"{command[0]}: {error}") from error
        return done.returncode, done.stdout.decode().replace("\r\n", "\n")

    def check_start(self):
        """Raises NotStarted unless bash, as RUNS_AS, can read the whole script.

        `bash -n` reads it as a run does and executes none of it."""
        env = {"PATH": self.tools, "LC_ALL": "C.UTF-8"}
        status, output = self._run(["/bin/bash", "-n", self.script], env, terminal=False)
        if status != 0:
            raise NotStarted(output.strip() or f"/bin/bash -n exited with status {status}")

    def run(self, args, installed=(), de_locale=True, sudo="password", terminal=True):
        """Runs the script; returns (status, output, sudo and apt-get calls)."""
        shutil.rmtree(self.state, ignore_errors=True)
        os.mkdir(self.state)
        with open(os.path.join(self.state, "installed"), "w") as f:
            f.write("".join(p + "\n" for p in installed))
        for flag, present in (("de-locale", de_locale), ("nopasswd", sudo == "nopasswd")):
            if present:
                open(os.path.join(self.state, flag), "w").close()
        calls = os.path.join(self.state, "calls")
        open(calls, "w").close()
        os.chmod(self.state, 0o777)
        os.chmod(calls, 0o666)

        bin_dir = os.path.join(self.dir, "bin")
        shutil.rmtree(bin_dir, ignore_errors=True)
        os.mkdir(bin_dir)
        for name in FAKES:
            if name != "sudo" or sudo is not None:
                os.symlink(os.path.join(self.fakes, name), os.path.join(bin_dir, name))
        env = {"PATH": bin_dir + ":" + self.tools, "FAKE_DIR": self.state, "HOME": self.state,
               "LC_ALL": "C.UTF-8", "SHELL": "/bin/sh", "TERM": "dumb"}

        status, output = self._run(["/bin/bash", self.script, *args], env, terminal)
        with open(calls) as f:
            recorded = [line.rstrip("\n") for line in f]
        return status, output, recorded

    def remove(self):
        shutil.rmtree(self.dir)


def installs(calls):
    """The packages of each apt-get install in the calls, in order."""
    result = []
    for call in calls:
        words = call.split()
        if "apt-get" in words and "install" in words:
            after = words[words.index("install") + 1:]
            result.append([w for w in after if not w.startswith("-")])
    return result


class Failures:
    def __init__(self):
        self.count = 0

    def check(self, name, condition, detail):
        if not condition:
            self.count += 1
            print(f"FAIL {name}: {detail}")


def main():
    if len(sys.argv) != 2:
        print("usage: install_deps_test.py PATH_TO_INSTALL_DEPS_SH", file=sys.stderr)
        return 2
    box = Sandbox(os.path.realpath(sys.argv[1]))
    failures = Failures()
    try:
        box.check_start()
        # The two sets, as a fresh machine with a terminal sees them.
        run_set = installs(box.run(["--run"])[2])
        web_set = installs(box.run(["--web"])[2])
        test_set = installs(box.run(["--test"])[2])
        if len(run_set) != 1 or len(web_set) != 1 or len(test_set) != 1:
            print(f"FAIL sets: one install each expected, got {run_set}, {web_set} and {test_set}")
            return 1
        run_set, web_set, test_set = run_set[0], web_set[0], test_set[0]
        check = failures.check
        check("web-set-builds-the-page", WEB_NEEDS <= set(web_set), f"missing: {WEB_NEEDS - set(web_set)}")
        check("web-set-lean", not (WEB_NEVER | TEST_ONLY) & set(web_set),
              f"not needed: {(WEB_NEVER | TEST_ONLY) & set(web_set)}")
        check("test-set-includes-web-set", set(web_set) < set(test_set),
              f"not in the test set: {set(web_set) - set(test_set)}")
        # --list prints each set as it installs it, and touches nothing.
        for name, members in (("run", run_set), ("web", web_set), ("test", test_set)):
            status, output, calls = box.run(["--list", name], terminal=False)
            check(f"list-{name}", (status, output.split(), calls) == (0, members, []),
                  f"status {status}, calls {calls}, output:\n{output}")
        check("run-set-unique", len(set(run_set)) == len(run_set), f"named twice: {run_set}")
        check("test-set-unique", len(set(test_set)) == len(test_set), f"named twice: {test_set}")
        check("test-set-includes-run-set", set(run_set) < set(test_set),
              f"not in the test set: {set(run_set) - set(test_set)}")
        check("run-set-builds", BUILD_NEEDS <= set(run_set), f"missing: {BUILD_NEEDS - set(run_set)}")
        check("run-set-lean", not TEST_ONLY & set(run_set), f"test-only: {TEST_ONLY & set(run_set)}")
        check("test-set-has-test-tools", TEST_ONLY <= set(test_set), f"missing: {TEST_ONLY - set(test_set)}")

        # The locale command as the script runs it through sudo, and as it
        # must show it when it cannot.
        locale_calls = box.run(["--test"], installed=test_set, de_locale=False)[2]
        locale_command = locale_calls[0].removeprefix("terminal ") if locale_calls else ""
        check("locale-through-sudo-sh", locale_command.startswith("sh -c "), f"calls: {locale_calls}")
        locale_line = "  sudo sh -c '" + locale_command.removeprefix("sh -c ") + "'"

        test_only = [p for p in test_set if p not in run_set]
        fonts_missing = [p for p in run_set if p != "fonts-nanum"]
        update = "apt-get update"
        locale_gen = "locale-gen"
        line = "sudo apt-get install -y --no-install-recommends "
        # name, arguments, what the fakes report, and what is expected:
        #   status; the calls in order, each "terminal|no-terminal|unprivileged"
        #   and words it contains, packages: the packages of its install;
        #   lines the output must hold.
        cases = [
            dict(name="run-fresh-password-sudo-asks-on-terminal", args=["--run"],
                 calls=[("terminal", update), ("terminal", "apt-get install", run_set)]),
            dict(name="test-fresh-password-sudo-asks-on-terminal", args=["--test"], de_locale=False,
                 calls=[("terminal", update), ("terminal", "apt-get install", test_set),
                        ("terminal", locale_gen)]),
            dict(name="no-argument-is-test", args=[],
                 calls=[("terminal", update), ("terminal", "apt-get install", test_set)]),
            dict(name="test-after-run-installs-the-rest", args=["--test"], installed=run_set,
                 calls=[("terminal", update), ("terminal", "apt-get install", test_only)]),
            dict(name="run-one-package-missing", args=["--run"], installed=fonts_missing,
                 calls=[("terminal", update), ("terminal", "apt-get install", ["fonts-nanum"])]),
            dict(name="run-nothing-missing-no-update", args=["--run"], installed=run_set,
                 terminal=False, calls=[], lines=["install-deps: everything is installed."]),
            dict(name="run-ignores-the-test-locale", args=["--run"], installed=run_set,
                 de_locale=False, calls=[]),
            dict(name="test-nothing-missing-no-update", args=["--test"], installed=test_set,
                 terminal=False, calls=[]),
            dict(name="test-only-locale-missing-no-apt", args=["--test"], installed=test_set,
                 de_locale=False, calls=[("terminal", locale_gen)]),
            dict(name="no-terminal-password-sudo-stops", args=["--run"], terminal=False, status=1,
                 calls=[("no-terminal", "-n true")],
                 lines=["install-deps: these packages are missing: " + " ".join(run_set),
                        "  sudo apt-get update", "  " + line + " ".join(run_set)]),
            dict(name="no-terminal-password-sudo-locale-stops", args=["--test"], installed=test_set,
                 de_locale=False, terminal=False, status=1, calls=[("no-terminal", "-n true")],
                 lines=["install-deps: the locale de_DE.UTF-8 is missing.", locale_line]),
            dict(name="no-terminal-passwordless-sudo-installs", args=["--run"], terminal=False,
                 sudo="nopasswd",
                 calls=[("no-terminal", "-n true"), ("no-terminal", "-n apt-get update"),
                        ("no-terminal", "-n env", run_set)]),
            dict(name="no-sudo-stops", args=["--run"], installed=fonts_missing, sudo=None, status=1,
                 calls=[], lines=["  " + line + "fonts-nanum"]),
            dict(name="unknown-argument", args=["--all"], status=2, calls=[]),
            dict(name="list-without-a-set", args=["--list"], status=2, calls=[]),
            dict(name="list-of-an-unknown-set", args=["--list", "all"], status=2, calls=[]),
        ]
        for case in cases:
            name = case["name"]
            status, output, calls = box.run(case["args"], installed=case.get("installed", ()),
                                            de_locale=case.get("de_locale", True),
                                            sudo=case.get("sudo", "password"),
                                            terminal=case.get("terminal", True))
            detail = f"status {status}, calls {calls}, output:\n{output}"
            check(name, status == case.get("status", 0), "status: " + detail)
            expected = case["calls"]
            check(name, len(calls) == len(expected), "number of calls: " + detail)
            for call, (tty, words, *packages) in zip(calls, expected):
                check(name, call.startswith(tty + " ") and words in call, f"call '{call}' is not {tty} {words}")
                if packages:
                    check(name, installs([call]) == [packages[0]], f"packages of '{call}': {packages[0]} expected")
            # A password sudo is only ever asked through the terminal.
            if case.get("terminal", True) and case.get("sudo", "password") == "password":
                check(name, not any(c.split()[1:2] == ["-n"] for c in calls), f"sudo -n called: {calls}")
            check(name, not any(c.startswith("unprivileged") for c in calls), f"apt-get without sudo: {calls}")
            for expected_line in case.get("lines", []):
                check(name, expected_line in output.split("\n"), f"no line '{expected_line}' in:\n{output}")
    except NotStarted as error:
        print(f"install_deps_test: could not run install-deps.sh as {RUNS_AS}: {error}")
        return 1
    finally:
        box.remove()
    if failures.count:
        print(f"install_deps_test: {failures.count} failed checks")
        return 1
    print("install_deps_test: all cases passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
