"""The browsers that drive the page for its tests, screenshots and
measurements, each behind Selenium's WebDriver API (`driver`; Debian's
python3-selenium, which imports under /usr/bin/python3 only):

- Chromium: Debian's chromium and chromedriver, headless;
- WebKitGTK: Debian's webkit2gtk-driver and its MiniBrowser, on a virtual
  X display of its own (Xvfb), since its headless mode takes blank pictures;
- Firefox ESR: Debian's firefox-esr, headless, over its own WebDriver BiDi
  endpoint (bidi.py), since Debian ships no geckodriver.

Each gets a new empty profile and is told not to fetch anything on its own, so
that the only requests are the page's; one made with dark=True tells its
pages that the reader asked for a dark colour scheme. What an engine cannot do, it says:
`touch` (touch input on a phone's screen), `requests()` returning None (no
network log) and `preloads` (a script run before a page's own)."""

import contextlib
import json
import os
import re
import shutil
import subprocess
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service as ChromeService
from selenium.webdriver.remote.webdriver import WebDriver as RemoteWebDriver
from selenium.webdriver.support.ui import WebDriverWait
from selenium.webdriver.webkitgtk.service import Service as WebKitService

from bidi import BidiExecutor

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
WEBKIT_DRIVER = "/usr/bin/WebKitWebDriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
FIREFOX = "/usr/bin/firefox-esr"
# Makes the standard output of a program and its children line-buffered, so
# that WebKit's console lines reach the log as they are written.
LINE_BUFFERED = {"LD_PRELOAD": "/usr/libexec/coreutils/libstdbuf.so", "_STDBUF_O": "L"}

SWITCHES = [
    "--headless",
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--lang=ko-KR",
]


class Engine:
    """What the three browsers share: `driver`, opening the page, the
    console, the phone's screen."""

    name = ""
    touch = False
    preloads = False

    def open(self, url):
        """Loads the page anew (also when only the fragment differs) and
        waits until its program is ready."""
        self.driver.get("about:blank")
        self.driver.get(url)
        self.driver.implicitly_wait(0)
        WebDriverWait(self.driver, 20).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready !== undefined"))

    def console_messages(self):
        """Every console message since the last call."""
        return self.driver.get_log("browser")

    def requests(self):
        """(document, URL) of every request since the last call, or None
        where the engine keeps no network log."""
        return None

    def run_before_page(self, source):
        """Runs `source` in every page loaded from now on before the page's
        own scripts (where the engine `preloads`); returns what to give
        `stop_running_before_page`."""
        raise NotImplementedError

    def stop_running_before_page(self, added):
        raise NotImplementedError

    def emulate_screen(self, width, height, scale=1, phone=False):
        """A screen of width x height CSS px with `scale` device pixels to
        the CSS px; a phone's has touch input where the engine has it
        (`touch`)."""
        raise NotImplementedError

    def end_screen_emulation(self):
        raise NotImplementedError

    def emulate_phone(self, width, height, scale=2):
        self.emulate_screen(width, height, scale, phone=True)

    @contextlib.contextmanager
    def screen(self, width, height, scale=1, phone=False):
        self.emulate_screen(width, height, scale, phone)
        try:
            yield
        finally:
            self.end_screen_emulation()

    def phone(self, width, height, scale=2):
        return self.screen(width, height, scale, phone=True)


class Chromium(Engine):
    """Headless Chromium; `requests()` reads its network log."""

    name = "chromium"
    touch = True
    preloads = True

    def __init__(self, width=1000, height=800, dark=False):
        self.profile = tempfile.mkdtemp(prefix="tarvel-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for switch in SWITCHES + ["--user-data-dir=" + self.profile, f"--window-size={width},{height}"]:
            options.add_argument(switch)
        # The console and the network log of the browser itself.
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        self.driver = webdriver.Chrome(service=ChromeService(CHROMEDRIVER), options=options)
        self.version = self.driver.capabilities["browserVersion"]
        if dark:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
                "features": [{"name": "prefers-color-scheme", "value": "dark"}]})

    def quit(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def requests(self):
        seen = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                params = message["params"]
                seen.append((params.get("documentURL", ""), params["request"]["url"]))
        return seen

    def run_before_page(self, source):
        return self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": source})["identifier"]

    def stop_running_before_page(self, added):
        self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": added})

    def emulate_screen(self, width, height, scale=1, phone=False):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": phone})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": phone, "maxTouchPoints": 5})

    def end_screen_emulation(self):
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})


# The page's tests, the release checks and the start measurement were
# written for Chromium alone, under this name.
Browser = Chromium


class VirtualDisplay:
    """An Xvfb of its own; `name` is its display (":N")."""

    def __init__(self, work):
        self.log = open(os.path.join(work, "xvfb.log"), "wb")
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1200x24", "-nolisten", "tcp"],
            pass_fds=[write], stdout=self.log, stderr=subprocess.STDOUT)
        os.close(write)
        with os.fdopen(read) as number:
            self.name = ":" + number.readline().strip()
        if self.name == ":":
            raise RuntimeError("Xvfb gave no display number; see " + self.log.name)

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.log.close()


# MiniBrowser's toolbar is wider than a phone's screen; without padding it
# lets the window shrink to 360 px.
NARROW_TOOLBAR_CSS = """
headerbar, toolbar, .toolbar { padding: 0; min-height: 0; }
button { min-width: 0; min-height: 0; padding: 0; margin: 0; }
entry { min-width: 0; min-height: 0; padding: 0; }
"""


class WebKitGTK(Engine):
    """MiniBrowser through WebKitWebDriver on an Xvfb of its own. No network
    log, and no touch input; the console comes from MiniBrowser's standard
    output, where WebKit writes each message on a line of its own."""

    name = "webkitgtk"

    def __init__(self, width=1000, height=800, dark=False):
        self.profile = tempfile.mkdtemp(prefix="tarvel-webkitgtk-")
        self.display = VirtualDisplay(self.profile)
        os.makedirs(os.path.join(self.profile, "config", "gtk-3.0"))
        with open(os.path.join(self.profile, "config", "gtk-3.0", "gtk.css"), "w") as css:
            css.write(NARROW_TOOLBAR_CSS)

        environment = dict(os.environ, DISPLAY=self.display.name, HOME=self.profile,
                           XDG_CONFIG_HOME=os.path.join(self.profile, "config"),
                           XDG_CACHE_HOME=os.path.join(self.profile, "cache"),
                           XDG_DATA_HOME=os.path.join(self.profile, "data"), LANGUAGE="ko", **LINE_BUFFERED)
        if dark:  # WebKitGTK takes the reader's scheme from GTK's theme
            environment["GTK_THEME"] = "Adwaita:dark"
        self.log_path = os.path.join(self.profile, "driver.log")
        self.log_read = 0
        options = webdriver.WebKitGTKOptions()
        options.binary_location = MINIBROWSER
        for old_name in ("platform", "version"):  # not W3C capabilities; Selenium warns of them
            options.capabilities.pop(old_name, None)
        for argument in ["--automation", "--enable-write-console-messages-to-stdout=true"]:
            options.add_argument(argument)
        self.service = WebKitService(WEBKIT_DRIVER, log_path=self.log_path, env=environment)
        self.service.start()
        self.driver = RemoteWebDriver(command_executor=self.service.service_url, options=options)
        self.version = self.driver.capabilities["browserVersion"]
        self.wide = (width, height)
        self.set_viewport(width, height)

    def quit(self):
        try:
            self.driver.quit()
        finally:
            self.service.stop()
            self.display.stop()
            shutil.rmtree(self.profile, ignore_errors=True)

    def set_viewport(self, width, height):
        """Sizes the window so that the page gets width x height CSS px. The
        window takes a new size a moment after it is asked to, so each try
        reads the page's size only once the window has it, and the next try
        adds the frame measured then."""
        outer = (width, height)
        for _ in range(5):
            self.driver.set_window_size(*outer)
            inner = self._inner_size_once_resized(outer)
            if inner == (width, height):
                return
            # A window is never smaller than its page.
            outer = (max(width, outer[0] + width - inner[0]), max(height, outer[1] + height - inner[1]))
        raise AssertionError(f"WebKitGTK: the page has {inner[0]}x{inner[1]} CSS px, not {width}x{height}")

    def _inner_size_once_resized(self, outer, timeout=5.0):
        """The page's size after the window has taken the size `outer` and
        the page has seen it: the same in two reads 50 ms apart."""
        deadline = time.monotonic() + timeout
        previous = None
        while True:
            size = self.driver.get_window_size()
            inner = tuple(self.driver.execute_script("return [innerWidth, innerHeight]"))
            resized = (size["width"], size["height"]) == tuple(outer)
            if (resized and inner == previous) or time.monotonic() > deadline:
                return inner
            previous = inner if resized else None
            time.sleep(0.05)

    def console_messages(self):
        with open(self.log_path, "rb") as log:
            log.seek(self.log_read)
            text = log.read()
        self.log_read += len(text)
        return [line for line in text.decode("utf-8", "replace").splitlines() if re.search(r": CONSOLE ", line)]

    def emulate_screen(self, width, height, scale=1, phone=False):
        self.set_viewport(width, height)

    def end_screen_emulation(self):
        self.set_viewport(*self.wide)


# Firefox asks the network for updates, experiments and reports at start;
# with nothing to answer, it would wait for each. Most of what Firefox's own
# remote agent turns off as well, set before it starts.
FIREFOX_PREFERENCES = {
    "app.normandy.enabled": False,
    "app.update.disabledForTesting": True,
    "browser.aboutwelcome.enabled": False,
    "browser.newtabpage.enabled": False,
    "browser.region.network.url": "",
    "browser.region.update.enabled": False,
    "browser.safebrowsing.blockedURIs.enabled": False,
    "browser.safebrowsing.downloads.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "browser.search.update": False,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.page": 0,
    "datareporting.healthreport.uploadEnabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "extensions.getAddons.cache.enabled": False,
    "focusmanager.testmode": True,
    "extensions.update.enabled": False,
    "intl.accept_languages": "ko-KR",
    "media.gmp-manager.updateEnabled": False,
    "messaging-system.rsexperimentloader.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "network.dns.disablePrefetch": True,
    "network.http.speculative-parallel-limit": 0,
    "network.prefetch-next": False,
    "services.settings.server": "data:,#remote-settings-dummy/v1",
    "toolkit.telemetry.enabled": False,
    "toolkit.telemetry.server": "",
}


class FirefoxESR(Engine):
    """Headless Firefox ESR over WebDriver BiDi. Its console and network log
    are BiDi events; a phone's screen is its size and scale, touch input
    BiDi's touch pointer."""

    name = "firefox"
    touch = True
    preloads = True

    def __init__(self, width=1000, height=800, dark=False):
        self.profile = tempfile.mkdtemp(prefix="tarvel-firefox-")
        preferences = dict(FIREFOX_PREFERENCES)
        if dark:  # 0: the pages' scheme is dark
            preferences["layout.css.prefers-color-scheme.content-override"] = 0
        with open(os.path.join(self.profile, "user.js"), "w") as prefs:
            for name, value in preferences.items():
                prefs.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        self.log = open(os.path.join(self.profile, "firefox.log"), "w+")
        self.process = subprocess.Popen(
            [FIREFOX, "--headless", "--no-remote", "--profile", self.profile, "--remote-debugging-port=0",
             "about:blank"], stdout=self.log, stderr=subprocess.STDOUT, env=dict(os.environ, MOZ_CRASHREPORTER_DISABLE="1"))
        endpoint = self.endpoint()
        self.executor = BidiExecutor(endpoint + "/session")
        self.driver = RemoteWebDriver(command_executor=self.executor)
        self.version = self.driver.capabilities["browserVersion"]
        self.wide = (width, height)
        self.set_viewport(width, height)

    def endpoint(self):
        """Firefox writes where it listens once it does."""
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            self.log.seek(0)
            found = re.search(r"WebDriver BiDi listening on (ws://\S+)", self.log.read())
            if found:
                return found.group(1)
            if self.process.poll() is not None:
                break
            time.sleep(0.1)
        self.quit()
        raise RuntimeError("Firefox did not start its WebDriver BiDi endpoint")

    def quit(self):
        try:
            if hasattr(self, "driver"):
                self.driver.quit()
        finally:
            try:
                self.process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            self.log.close()
            shutil.rmtree(self.profile, ignore_errors=True)

    def set_viewport(self, width, height, scale=None):
        self.executor.send("browsingContext.setViewport", {
            "context": self.executor.context, "viewport": {"width": width, "height": height},
            "devicePixelRatio": scale})

    def requests(self):
        return self.executor.take_requests()

    def run_before_page(self, source):
        return self.executor.send("script.addPreloadScript",
                                  {"functionDeclaration": "function () {\n" + source + "\n}"})["script"]

    def stop_running_before_page(self, added):
        self.executor.send("script.removePreloadScript", {"script": added})

    def emulate_screen(self, width, height, scale=1, phone=False):
        self.set_viewport(width, height, scale)

    def end_screen_emulation(self):
        self.set_viewport(*self.wide)


ENGINES = {engine.name: engine for engine in (Chromium, WebKitGTK, FirefoxESR)}
