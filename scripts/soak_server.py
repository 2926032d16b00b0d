"""The loopback HTTPS server of the soak trials, which serves the built site in place of the bundled host and a
version file of the trial's own, and what the trials do with it."""

import datetime
import http.server
import json
import re
import select
import socket
import sqlite3
import ssl
import struct
import subprocess
import threading
import time
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SITE = ROOT / "build" / "share" / "pomberry-coloring" / "site"
BUNDLED = b"https://bundled.invalid"


def picture(width, height):
    """A PNG of one colour with a darker band at the bottom, where the OK area is."""
    rows = b"".join(b"\0" + (bytes((40, 90, 200, 255)) if y >= height - 80 else bytes((250, 210, 90, 255))) * width
                    for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


EVENT_PICTURE = picture(480, 320)
EVENT_PICTURE_PATH = "/events/welcome.png"


UPDATE_NOTICE = "A newer version\\nhas new pages"
ALERT_EVENT_TEXT = "A new page"  # the start of the alert event's message


def version_file(base, update=None, events=("alert", "picture")):
    """The version file: with `update` "suggested" or "forced" it names a newer major version, whose alert
    says UPDATE_NOTICE; `events` are the event popups it carries, in order."""
    always = {"start_date": "20200101000000", "end_date": "20991231000000", "url": "", "language": ["en", "ko"],
              "expose": {"type": "times", "value": 1}}
    dialogs = {
        "alert": {"event_id": "trial-alert", **always,
                  "dialog": {"type": "alert", "title": "Hello", "message": ALERT_EVENT_TEXT + "\\nis out",
                             "ok_btn": "OK", "close_btn": "Close"}},
        "picture": {"event_id": "trial-picture", **always,
                    "dialog": {"type": "image", "image": {"url": base + EVENT_PICTURE_PATH},
                               "ok_rect": [0, 240, 480, 80], "close_rect": [420, 0, 60, 60]}},
    }
    app_info = ({"version": "1.0", "force_update": 0, "notice": ""} if update is None else
                {"version": "99.0", "force_update": int(update == "forced"), "notice": UPDATE_NOTICE})
    return {
        "app_info": app_info,
        "listdata": {"url": f"{base}/app/list_data.json"},
        "event": [dialogs[event] for event in events],
        "notice": "",
        "version": 2,
    }


def body_for(path, base, version=version_file):
    """The body of the fault-free answer to a GET, and whether it is JSON; None for a path that has none.
    `version` makes the version file for the base address."""
    if re.fullmatch(r"/app/version/pomberry_(phone|tablet)", path):
        return json.dumps(version(base)).encode(), True
    if path == EVENT_PICTURE_PATH:
        return EVENT_PICTURE, False
    file = (SITE / path.lstrip("/")).resolve()
    if SITE not in file.parents or not file.is_file():
        return None
    if file.suffix == ".png":
        return file.read_bytes(), False
    body = file.read_bytes().replace(BUNDLED, base.encode())
    return body, is_json(body)


def is_json(body):
    """Whether the body is a JSON object or array, whatever its address is called."""
    try:
        return isinstance(json.loads(body), (dict, list))
    except ValueError:
        return False


class Answer:
    """What the server sends for one request under a fault, or without one."""

    def __init__(self, status=200, body=b"", announced=None, padding=0, action=None):
        self.status, self.body, self.padding, self.action = status, body, padding, action
        self.announced = len(body) + padding if announced is None else announced


class Server:
    """A loopback HTTPS server for one run, which serves the built site and a version file. It records each
    request as (address, how many times before) and gives the chosen one, if any, its fault: `faulty` makes
    the answer under a fault from the fault-free one."""

    def __init__(self, certificate, key, target=None, faulty=None, version=version_file):
        self.target, self.faulty, self.version = target, faulty, version  # target: ((address, occurrence), fault)
        self.requests = []
        self.counts = {}
        self.hit = False
        self.served = set()  # the addresses answered in full without a fault
        self.in_flight, self.last_heard = 0, time.monotonic()
        self.stalls = []  # how long, in real seconds, the app held on to each answer that never came
        # The connections open, from the handshake to the close, and those of them that get no answer.
        self.connections = self.stalled = 0
        self.lock = threading.Lock()
        self.stop = threading.Event()
        owner = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                owner.serve(self, None)

            def do_POST(self):
                length = int(self.headers.get("Content-Length") or 0)
                owner.serve(self, self.rfile.read(length))

            def log_message(self, *args):
                pass

        class Threaded(http.server.ThreadingHTTPServer):
            daemon_threads = True

            def process_request(self, request, address):
                with owner.lock:
                    owner.connections += 1
                super().process_request(request, address)

            def shutdown_request(self, request):
                super().shutdown_request(request)
                with owner.lock:
                    owner.connections -= 1
                    owner.last_heard = time.monotonic()

            def handle_error(self, request, address):
                pass  # a client that gave up, or a connection reset on purpose

        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(certificate, key)
        self.http = Threaded(("127.0.0.1", 0), Handler)
        self.http.socket = context.wrap_socket(self.http.socket, server_side=True, do_handshake_on_connect=False)
        self.port = self.http.server_address[1]
        self.base = f"https://127.0.0.1:{self.port}"
        self.thread = threading.Thread(target=self.http.serve_forever, kwargs={"poll_interval": 0.1}, daemon=True)
        self.thread.start()

    def resume(self, requests):
        """Goes on from where a run that made these requests left off, each address at the count it had there."""
        with self.lock:
            self.requests = list(requests)
            for _, address, _ in requests:
                self.counts[address] = self.counts.get(address, 0) + 1

    def quiet(self, seconds):
        """Whether no request has been in flight, nor a connection open, for that many seconds, leaving out
        those that get no answer."""
        with self.lock:
            return (self.in_flight == 0 and self.connections == self.stalled
                    and time.monotonic() - self.last_heard > seconds)

    def wait_quiet(self, seconds=0.0, limit=20):
        """Waits, for up to `limit` real seconds, until no request has been in flight for that many seconds,
        leaving out those that get no answer."""
        deadline = time.monotonic() + limit
        while not self.quiet(seconds) and time.monotonic() < deadline:
            time.sleep(0.01)

    def serve(self, handler, upload):
        with self.lock:
            self.in_flight += 1
        try:
            self.answer(handler, upload)
        finally:
            with self.lock:
                self.in_flight -= 1
                self.last_heard = time.monotonic()

    def answer(self, handler, upload):
        address = handler.path
        with self.lock:
            occurrence = self.counts.get(address, 0)
            self.counts[address] = occurrence + 1
            self.requests.append((handler.command, address, occurrence))
        if upload is not None:
            answer, is_json = Answer(200, b""), False
        else:
            found = body_for(address.split("?")[0], self.base, self.version)
            if found is None:
                answer, is_json = Answer(404, b""), False
            else:
                answer, is_json = Answer(200, found[0]), found[1]
        if self.target and self.target[0] == (address, occurrence):
            self.hit = True
            answer = self.faulty(answer, self.target[1], is_json)
        elif answer.status == 200:
            self.send(handler, answer)
            self.served.add(address)
            return
        self.send(handler, answer)

    def send(self, handler, answer):
        if answer.action == "reset":
            handler.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            handler.connection.close()
            handler.close_connection = True
            return
        if answer.action == "stall":
            with self.lock:
                self.in_flight -= 1
                self.stalled += 1
            began = time.monotonic()
            self.hold(handler.connection)
            with self.lock:
                self.in_flight += 1
                self.stalled -= 1
                self.stalls.append(time.monotonic() - began)
            return
        try:
            handler.send_response(answer.status)
            handler.send_header("Content-Length", str(answer.announced))
            handler.send_header("Connection", "close")
            handler.end_headers()
            handler.wfile.write(answer.body)
            left = answer.padding
            filler = b" " * (1 << 20)
            while left > 0 and not self.stop.is_set():
                handler.wfile.write(filler[:left])
                left -= len(filler)
        except OSError:
            pass
        handler.close_connection = True

    def hold(self, connection):
        """Answers nothing until the app hangs up, or the server closes."""
        while not self.stop.is_set():
            ready, _, _ = select.select([connection], [], [], 0.05)
            if ready:
                try:
                    if not connection.recv(1024):
                        return
                except (OSError, ssl.SSLError):
                    return

    def close(self):
        self.stop.set()
        self.http.shutdown()
        self.http.server_close()


def certificate(folder):
    key, cert = folder / "key.pem", folder / "cert.pem"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert,
                    "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"],
                   check=True, capture_output=True)
    return cert, key


def move_first_launch_back(data):
    """Makes the first launch three hours older, so that the events may show; False if it left no time."""
    db = sqlite3.connect(data / "preferences.db")
    try:
        row = db.execute("SELECT value FROM preferences WHERE key = 'isFirstOpenAppTime'").fetchone()
        if row is None:
            return False
        moved = datetime.datetime.strptime(str(row[0]), "%Y%m%d%H%M%S") - datetime.timedelta(hours=3)
        db.execute("UPDATE preferences SET value = ? WHERE key = 'isFirstOpenAppTime'",
                   (moved.strftime("%Y%m%d%H%M%S"),))
        db.commit()
        return True
    finally:
        db.close()
