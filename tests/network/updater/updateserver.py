# HTTPS server for the update downloader test. argv: folder, cert, key.
# Prints its port, then serves until stdin closes.
#   /files/NAME      the file
#   /auth/NAME       the file, behind Basic auth user:secret
#   /redir/N/NAME    N redirects, then /files/NAME
#   /loop/NAME       redirects to itself
#   /cut/NAME        announces twice the size, sends half, closes
import base64, http.server, os, ssl, sys, threading

folder, cert, key = sys.argv[1:4]


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        sys.stderr.write("server: %s %s\n" % (self.path, self.headers.get("Authorization", "-")))

    def send_file(self, name, cut=False):
        path = os.path.join(folder, os.path.basename(name))
        if not os.path.isfile(path):
            self.send_response(404)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        data = open(path, "rb").read()
        self.send_response(200)
        self.send_header("Content-Length", str(len(data) * 2 if cut else len(data)))
        self.end_headers()
        self.wfile.write(data[: len(data) // 2] if cut else data)
        if cut:
            self.wfile.flush()
            self.close_connection = True

    def redirect(self, where):
        self.send_response(302)
        self.send_header("Location", where)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def do_GET(self):
        parts = self.path.split("/")
        kind = parts[1] if len(parts) > 2 else ""
        if kind == "files":
            self.send_file(parts[-1])
        elif kind == "cut":
            self.send_file(parts[-1], cut=True)
        elif kind == "loop":
            self.redirect(self.path)
        elif kind == "redir":
            n = int(parts[2])
            self.redirect("/files/" + parts[-1] if n == 0 else "/redir/%d/%s" % (n - 1, parts[-1]))
        elif kind == "auth":
            good = "Basic " + base64.b64encode(b"user:s3cr:et").decode()
            if self.headers.get("Authorization") != good:
                self.send_response(401)
                self.send_header("WWW-Authenticate", 'Basic realm="updates"')
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            self.send_file(parts[-1])
        else:
            self.redirect("/files/missing")


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
ctx.load_cert_chain(cert, key)
server.socket = ctx.wrap_socket(server.socket, server_side=True)
threading.Thread(target=server.serve_forever, daemon=True).start()
print(server.server_address[1], flush=True)
sys.stdin.read()
server.shutdown()
