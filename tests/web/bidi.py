"""Firefox behind Selenium's WebDriver API, over Firefox's own WebDriver BiDi
endpoint (--remote-debugging-port), since Debian ships no geckodriver.

`BidiExecutor` stands where Selenium's HTTP connection to a driver would: it
takes the classic commands that Selenium's WebDriver, WebElement and
ActionChains send, turns each into BiDi commands over one WebSocket (Debian's
python3-websocket), and answers in the classic shape. Only the commands the
page's tests use are there; any other fails loudly. Elements are BiDi shared
references, which live as long as their node.

Events: the console (log.entryAdded) and the network (network.beforeRequestSent,
with the document that was loading or loaded when the request went out) are
kept from the session's start, so a message written while the page loads is
seen too."""

import json
import math
import warnings

import websocket
from selenium.common.exceptions import JavascriptException, NoSuchElementException, WebDriverException
from selenium.webdriver.remote.command import Command

ELEMENT = "element-6066-11e4-a52e-4f735466cecf"

# Keys that WebDriver holds down until the end of the text (or until NULL).
MODIFIERS = {"\ue008", "\ue009", "\ue00a", "\ue03d", "\ue050", "\ue051", "\ue052", "\ue053"}
NULL_KEY = "\ue000"

SPECIAL_NUMBERS = {"NaN": math.nan, "-0": -0.0, "Infinity": math.inf, "-Infinity": -math.inf}

# A page from disk loads in well under a second. Once on a busy two-core
# machine, Firefox left a navigation of it unanswered for the socket's whole
# two minutes, while the next test's navigation of the same page went
# through; a navigation's answer is awaited this long before the browser is
# asked what it did.
NAVIGATION_ANSWER_SECONDS = 30


def from_remote(value):
    """A BiDi remote value as the JSON of a classic answer: nodes become
    element references."""
    kind = value["type"]
    if kind in ("undefined", "null"):
        return None
    if kind == "number":
        return SPECIAL_NUMBERS.get(value["value"], value["value"])
    if kind in ("string", "boolean"):
        return value["value"]
    if kind == "bigint":
        return int(value["value"])
    if kind == "node":
        return {ELEMENT: value["sharedId"]}
    if kind in ("array", "set", "nodelist", "htmlcollection"):
        return [from_remote(v) for v in value.get("value", [])]
    if kind in ("object", "map"):
        return {(k if isinstance(k, str) else from_remote(k)): from_remote(v) for k, v in value.get("value", [])}
    raise WebDriverException(f"a script returned a {kind}, which the suite never asks for")


def to_local(value):
    """A classic script argument as a BiDi local value."""
    if value is None:
        return {"type": "null"}
    if isinstance(value, bool):
        return {"type": "boolean", "value": value}
    if isinstance(value, (int, float)):
        if isinstance(value, float) and math.isnan(value):
            return {"type": "number", "value": "NaN"}
        if isinstance(value, float) and (math.isinf(value) or (value == 0 and math.copysign(1, value) < 0)):
            return {"type": "number", "value": {math.inf: "Infinity", -math.inf: "-Infinity"}.get(value, "-0")}
        return {"type": "number", "value": value}
    if isinstance(value, str):
        return {"type": "string", "value": value}
    if isinstance(value, list):
        return {"type": "array", "value": [to_local(v) for v in value]}
    if isinstance(value, dict) and ELEMENT in value:
        return {"sharedId": value[ELEMENT]}
    if isinstance(value, dict):
        return {"type": "object", "value": [[k, to_local(v)] for k, v in value.items()]}
    raise WebDriverException(f"cannot pass a {type(value).__name__} to a script")


def bidi_origin(origin):
    if isinstance(origin, dict) and ELEMENT in origin:
        return {"type": "element", "element": {"sharedId": origin[ELEMENT]}}
    return origin


def bidi_actions(sources):
    """Classic action sources as BiDi's: the same, but for element origins."""
    converted = []
    for source in sources:
        source = dict(source)
        source["actions"] = [dict(a, origin=bidi_origin(a["origin"])) if "origin" in a else a
                             for a in source["actions"]]
        converted.append(source)
    return converted


def typing_actions(text):
    """The key actions that type `text` as WebDriver's Element Send Keys
    does: modifiers stay down until NULL or the end."""
    actions, held = [], []
    for key in text:
        if key == NULL_KEY:
            actions += [{"type": "keyUp", "value": k} for k in reversed(held)]
            held = []
        elif key in MODIFIERS:
            if key not in held:
                held.append(key)
                actions.append({"type": "keyDown", "value": key})
        else:
            actions += [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]
    actions += [{"type": "keyUp", "value": k} for k in reversed(held)]
    return [{"type": "key", "id": "keyboard", "actions": actions}]


class BidiExecutor:
    """Selenium's command executor for a Firefox listening at `url`."""

    def __init__(self, url):
        self.timeout = 120
        self.socket = websocket.create_connection(url, suppress_origin=True, timeout=self.timeout)
        self.last_id = 0
        self.context = None
        self.document = ""
        self.console = []
        self.network = []
        self.commands = {
            Command.NEW_SESSION: self.new_session,
            Command.QUIT: self.quit,
            Command.GET: lambda p: self.navigate(p["url"]),
            Command.GET_CURRENT_URL: lambda p: self.call("function () { return location.href; }"),
            Command.GET_TITLE: lambda p: self.call("function () { return document.title; }"),
            Command.SET_TIMEOUTS: lambda p: None,
            Command.FIND_ELEMENT: lambda p: self.find(None, p, False),
            Command.FIND_ELEMENTS: lambda p: self.find(None, p, True),
            Command.FIND_CHILD_ELEMENT: lambda p: self.find(p["id"], p, False),
            Command.FIND_CHILD_ELEMENTS: lambda p: self.find(p["id"], p, True),
            Command.W3C_EXECUTE_SCRIPT: lambda p: self.call("function () {\n" + p["script"] + "\n}", p["args"]),
            Command.W3C_GET_ACTIVE_ELEMENT: lambda p: self.call("function () { return document.activeElement; }"),
            Command.GET_ELEMENT_TEXT: lambda p: self.call("function (e) { return e.innerText.trim(); }",
                                                          [{ELEMENT: p["id"]}]),
            Command.IS_ELEMENT_SELECTED: lambda p: self.call("function (e) { return !!(e.checked || e.selected); }",
                                                             [{ELEMENT: p["id"]}]),
            Command.IS_ELEMENT_ENABLED: lambda p: self.call("function (e) { return !e.matches(':disabled'); }",
                                                            [{ELEMENT: p["id"]}]),
            # The border box in the document's coordinates, as WebDriver's Get Element Rect.
            Command.GET_ELEMENT_RECT: lambda p: self.call("""function (e) {
                var b = e.getBoundingClientRect();
                return {x: b.x + scrollX, y: b.y + scrollY, width: b.width, height: b.height}; }""",
                                                          [{ELEMENT: p["id"]}]),
            Command.REFRESH: lambda p: self.send("browsingContext.reload", {"context": self.context, "wait": "complete"}),
            Command.GET_ELEMENT_ARIA_LABEL: self.accessible_name,
            Command.CLICK_ELEMENT: self.click,
            Command.SEND_KEYS_TO_ELEMENT: self.send_keys,
            Command.W3C_ACTIONS: lambda p: self.perform(bidi_actions(p["actions"])),
            Command.W3C_CLEAR_ACTIONS: lambda p: self.send("input.releaseActions", {"context": self.context}),
            Command.SCREENSHOT: lambda p: self.send("browsingContext.captureScreenshot",
                                                    {"context": self.context})["data"],
            Command.GET_LOG: self.take_log,
        }

    # --- the protocol ----------------------------------------------------

    def send(self, method, params):
        self.last_id += 1
        self.socket.send(json.dumps({"id": self.last_id, "method": method, "params": params}))
        while True:
            # An answer to an earlier command that came too late has an
            # older id and is passed over here.
            message = json.loads(self.socket.recv())
            if message.get("type") == "event":
                self.record(message["method"], message["params"])
            elif message.get("id") == self.last_id:
                if message["type"] == "error":
                    raise WebDriverException(f"{method}: {message['error']}: {message.get('message', '')}")
                return message["result"]

    def navigate(self, url):
        """Loads `url` and waits until its document is complete. When Firefox
        does not answer in time, the document itself says whether the load
        ended: if it did, only the answer went missing, and the test goes on
        with a warning in pytest's summary; if not, the load is tried once
        more, also with a warning, and a second silence fails."""
        params = {"context": self.context, "url": url, "wait": "complete"}
        for attempt in (1, 2):
            self.socket.settimeout(NAVIGATION_ANSWER_SECONDS)
            try:
                return self.send("browsingContext.navigate", params)
            except websocket.WebSocketTimeoutException:
                if attempt == 2:
                    raise WebDriverException(f"Firefox answered no navigation to {url} in "
                                             f"{NAVIGATION_ANSWER_SECONDS} s, twice")
            finally:
                self.socket.settimeout(self.timeout)
            href, state = self.call("function () { return [location.href, document.readyState]; }")
            if href.split("#")[0] == url.split("#")[0] and state == "complete":
                warnings.warn(f"Firefox loaded {href} but did not answer the navigation in "
                              f"{NAVIGATION_ANSWER_SECONDS} s")
                return {}
            warnings.warn(f"Firefox did not load {url} in {NAVIGATION_ANSWER_SECONDS} s "
                          f"(the document: {href}, {state}); loading it once more")

    def record(self, method, params):
        if method == "log.entryAdded":
            self.console.append({"level": params["level"].upper(), "message": params.get("text", ""),
                                 "source": params.get("type", "")})
        elif method == "browsingContext.navigationStarted" and params["context"] == self.context:
            self.document = params["url"]
        elif method == "network.beforeRequestSent":
            self.network.append((self.document, params["request"]["url"]))

    def events_so_far(self):
        """Reads what the browser sent before now: a command's answer comes
        after every event that was already queued."""
        self.send("session.status", {})

    def take_requests(self):
        self.events_so_far()
        taken, self.network = self.network, []
        return taken

    def take_log(self, params):
        if params["type"] != "browser":
            raise WebDriverException(f"no log {params['type']}")
        self.events_so_far()
        taken, self.console = self.console, []
        return taken

    # --- commands --------------------------------------------------------

    def execute(self, command, params):
        if command not in self.commands:
            raise WebDriverException(f"{command} is not done over BiDi here")
        return {"value": self.commands[command](params or {})}

    def new_session(self, params):
        session = self.send("session.new", {"capabilities": {}})
        # The tab Firefox opens at start never gets the focus, and an
        # unfocused page takes keys but never lets Enter or Space press a
        # button; a tab opened in the foreground has it.
        first = self.send("browsingContext.getTree", {})["contexts"][0]["context"]
        self.context = self.send("browsingContext.create", {"type": "tab", "background": False})["context"]
        self.send("browsingContext.close", {"context": first})
        self.send("session.subscribe", {"events": ["log.entryAdded", "network.beforeRequestSent",
                                                   "browsingContext.navigationStarted"]})
        return {"sessionId": session["sessionId"], "capabilities": session["capabilities"]}

    def quit(self, params):
        try:
            self.send("browser.close", {})
        except (WebDriverException, websocket.WebSocketException, OSError):
            pass  # the connection goes with the browser

    def close(self):
        self.socket.close()

    def call(self, function, args=()):
        result = self.send("script.callFunction", {
            "functionDeclaration": function, "arguments": [to_local(a) for a in args],
            "target": {"context": self.context}, "awaitPromise": True,  # as classic scripts are
            "serializationOptions": {"maxDomDepth": 0}})
        if result["type"] == "exception":
            raise JavascriptException(result["exceptionDetails"]["text"])
        return from_remote(result["result"])

    def find(self, root, params, all_of_them):
        if params["using"] not in ("css selector", "tag name"):
            raise WebDriverException(f"finding by {params['using']} is not done over BiDi here")
        found = self.call("function (root, selector) { return Array.from((root || document).querySelectorAll(selector)); }",
                          [{ELEMENT: root} if root else None, params["value"]])
        if all_of_them:
            return found
        if not found:
            raise NoSuchElementException(f"no element matches {params['value']}")
        return found[0]

    def perform(self, sources):
        self.send("input.performActions", {"context": self.context, "actions": sources})

    def click(self, params):
        element = {ELEMENT: params["id"]}
        self.call("function (e) { e.scrollIntoView({block: 'end', inline: 'nearest'}); }", [element])
        origin = bidi_origin(element)
        self.perform([{"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"}, "actions": [
            {"type": "pointerMove", "x": 0, "y": 0, "origin": origin},
            {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]}])
        self.send("input.releaseActions", {"context": self.context})

    def accessible_name(self, params):
        """BiDi has no command for an element's accessible name, but finds
        nodes by one: of the names the element's markup could give it, the
        one under which Firefox's accessibility tree finds the element."""
        element = {ELEMENT: params["id"]}
        candidates = self.call("""function (e) {
            var text = function (id) { var t = document.getElementById(id); return t ? t.textContent : ''; };
            var names = Array.from(e.labels || [], function (l) { return l.textContent; });
            names.push(e.getAttribute('aria-label') || '', e.getAttribute('title') || '', e.textContent,
                       (e.getAttribute('aria-labelledby') || '').split(/\\s+/).map(text).join(' '));
            return names.map(function (n) { return n.trim().replace(/\\s+/g, ' '); }).filter(Boolean);
          }""", [element])
        for name in candidates:
            found = self.send("browsingContext.locateNodes", {
                "context": self.context, "locator": {"type": "accessibility", "value": {"name": name}}})["nodes"]
            if any(node.get("sharedId") == params["id"] for node in found):
                return name
        return ""

    def send_keys(self, params):
        # As WebDriver does: an element without the focus gets it, and a text
        # field's caret goes to the end of its text.
        self.call("""function (e) {
            if (document.activeElement === e) return;
            e.focus();
            if (e instanceof HTMLInputElement && /^(text|search|url|tel|password)$/.test(e.type))
              e.setSelectionRange(e.value.length, e.value.length);
          }""", [{ELEMENT: params["id"]}])
        self.perform(typing_actions(params["text"]))
