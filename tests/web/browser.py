"""Headless Chromium for the page's tests, screenshots and measurements.

Debian's chromium and chromedriver, driven with Selenium (Debian's
python3-selenium, which imports under /usr/bin/python3 only). Each browser
gets a new empty profile. The switches turn off everything that Chromium
would otherwise fetch on its own, so that the only requests are the page's."""

import json
import shutil
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"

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


class Browser:
    """A Chromium with its own profile; `driver` is the Selenium driver."""

    def __init__(self, width=1000, height=800):
        self.profile = tempfile.mkdtemp(prefix="tarvel-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for switch in SWITCHES + ["--user-data-dir=" + self.profile, f"--window-size={width},{height}"]:
            options.add_argument(switch)
        # The console and the network log of the browser itself.
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)

    def quit(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def open(self, url):
        """Loads the page anew (also when only the fragment differs) and
        waits until its program is ready."""
        self.driver.get("about:blank")
        self.driver.get(url)
        self.driver.implicitly_wait(0)
        from selenium.webdriver.support.ui import WebDriverWait
        WebDriverWait(self.driver, 20).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready !== undefined"))

    def console_messages(self):
        return self.driver.get_log("browser")

    def requests(self):
        """(document, URL) of every request in the network log since the
        last call; the browser's own pages (chrome://) make some too."""
        seen = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                params = message["params"]
                seen.append((params.get("documentURL", ""), params["request"]["url"]))
        return seen

    def emulate_phone(self, width, height):
        """A phone's screen with touch input."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 2, "mobile": True})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
