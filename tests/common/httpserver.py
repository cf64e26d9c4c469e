#!/usr/bin/env python3
"""A small web server for the launcher's tests.

Serves the files under ROOT on 127.0.0.1 and prints "PORT <n>" once it
listens. A path may start with /_/<behaviour>/ to change how the rest of the
path is answered:

  status-<n>        answer with that status and a short page
  redirect          302 to the same path without the behaviour
  rename            302 to /renamed.bin
  slow-<bytes>-<ms> send the body in pieces of <bytes>, <ms> apart
  stall-<bytes>     send <bytes> of the body, then nothing (the connection stays open)
  close-<bytes>     announce the whole length, send <bytes>, close the connection
  empty             200 with an empty body
  chunked           no length: the body in chunks
  disposition       a Content-Disposition naming another file
  hang              accept, read the request, never answer
  tohttp-<port>     302 to the same path on http://127.0.0.1:<port>
  tofile            302 to file:///etc/passwd
  endless           200, no length, chunks of zeros for ever
  trickle-<ms>      announce the file's length, then one byte every <ms>
  lie-<n>           announce <n> bytes, then send the file and zeros for ever

With CERT and KEY after LOG it speaks https with that certificate.

Every request is appended to LOG as one JSON line: method, path and headers.
"""
import json
import os
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

ROOT = sys.argv[1]
LOG = sys.argv[2]
log_lock = threading.Lock()


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def record(self):
        entry = {"method": self.command, "path": self.path, "headers": {k: v for k, v in self.headers.items()}}
        with log_lock, open(LOG, "a") as f:
            f.write(json.dumps(entry) + "\n")

    def do_GET(self):
        self.record()
        path = self.path.split("?", 1)[0]
        behaviour = ""
        if path.startswith("/_/"):
            rest = path[3:]
            behaviour, _, tail = rest.partition("/")
            path = "/" + tail
        name, _, arg = behaviour.partition("-")

        if name == "hang":
            time.sleep(3600)
            return
        if name == "status":
            self.answer(int(arg), b"<html><body>status page</body></html>")
            return
        if name == "redirect":
            self.send_response(302)
            self.send_header("Location", path)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if name == "tohttp":
            self.send_response(302)
            self.send_header("Location", "http://127.0.0.1:%s%s" % (arg, path))
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if name == "tofile":
            self.send_response(302)
            self.send_header("Location", "file:///etc/passwd")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if name == "endless":
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            piece = bytes(65536)
            while True:
                self.wfile.write(b"%x\r\n%s\r\n" % (len(piece), piece))
        if name == "rename":
            self.send_response(302)
            self.send_header("Location", "/renamed.bin")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if name == "empty":
            self.answer(200, b"")
            return

        file_name = os.path.normpath(os.path.join(ROOT, path.lstrip("/")))
        if not file_name.startswith(os.path.abspath(ROOT)) or not os.path.isfile(file_name):
            self.answer(404, b"<html><body>not found</body></html>")
            return
        size = os.path.getsize(file_name)
        with open(file_name, "rb") as f:
            if name == "chunked":
                self.send_response(200)
                self.send_header("Transfer-Encoding", "chunked")
                self.end_headers()
                while True:
                    piece = f.read(65536)
                    if not piece:
                        break
                    self.wfile.write(b"%x\r\n%s\r\n" % (len(piece), piece))
                self.wfile.write(b"0\r\n\r\n")
                return
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", arg if name == "lie" else str(size))
            if name == "disposition":
                self.send_header("Content-Disposition", 'attachment; filename="../../evil.exe"')
            self.end_headers()
            if name == "slow":
                piece, delay = (int(x) for x in arg.split("-"))
                while True:
                    data = f.read(piece)
                    if not data:
                        break
                    self.wfile.write(data)
                    self.wfile.flush()
                    time.sleep(delay / 1000.0)
            elif name == "trickle":
                while True:
                    data = f.read(1)
                    if not data:
                        break
                    self.wfile.write(data)
                    self.wfile.flush()
                    time.sleep(int(arg) / 1000.0)
            elif name == "lie":
                self.wfile.write(f.read())
                piece = bytes(65536)
                while True:
                    self.wfile.write(piece)
            elif name == "stall":
                self.wfile.write(f.read(int(arg)))
                self.wfile.flush()
                time.sleep(3600)
            elif name == "close":
                self.wfile.write(f.read(int(arg)))
                self.wfile.flush()
                self.close_connection = True
            else:
                self.wfile.flush()
                self.connection.sendfile(f)

    def answer(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


class Server(ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # Clients that cancel, give up or refuse the certificate close their
        # end: that is expected.
        import ssl
        if not isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError, ssl.SSLError)):
            super().handle_error(request, client_address)


def end_with_parent():
    # The test that started the server holds its standard input; when the
    # test ends, even by a crash, the input closes and so does the server.
    sys.stdin.buffer.read()
    os._exit(0)


server = Server(("127.0.0.1", 0), Handler)
if len(sys.argv) > 4:
    import ssl
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[3], sys.argv[4])
    server.socket = context.wrap_socket(server.socket, server_side=True)
threading.Thread(target=end_with_parent, daemon=True).start()
print("PORT %d" % server.server_address[1], flush=True)
server.serve_forever()
