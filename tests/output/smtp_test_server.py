"""An SMTP server on 127.0.0.1 for the mail tests (Debian's python3-aiosmtpd).

    smtp_test_server.py FOLDER MODE ACCOUNT PASSWORD

MODE is "starttls" (a plain connection that must be made secure with STARTTLS before the login) or
"smtps" (TLS from the first byte). The server makes a self-signed certificate for 127.0.0.1 in
FOLDER (cert.pem, which the client is to trust), prints the port it listens on and serves until it
is stopped. Each message it takes is written to FOLDER as N.json: the envelope and the message as
Python's own mail parser reads it (headers decoded, the text body, the attachments in base64).
"""

import asyncio
import base64
import email
import email.policy
import json
import logging
import os
import ssl
import subprocess
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def make_certificate(folder):
    cert = os.path.join(folder, "cert.pem")
    key = os.path.join(folder, "key.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                    "-keyout", key, "-out", cert, "-subj", "/CN=127.0.0.1",
                    "-addext", "subjectAltName=IP:127.0.0.1"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
    return context


def read_message(content):
    message = email.message_from_bytes(content, policy=email.policy.default)
    headers = {}
    for name in ("From", "Reply-To", "To", "Cc", "Bcc", "Subject", "Disposition-Notification-To"):
        value = message.get(name)
        headers[name] = None if value is None else str(value)
    body = message.get_body(preferencelist=("plain",))
    attachments = [{"name": part.get_filename(),
                    "type": part.get_content_type(),
                    "base64": base64.b64encode(part.get_payload(decode=True)).decode("ascii")}
                   for part in message.iter_attachments()]
    return {"headers": headers, "body": body.get_content() if body else None,
            "charset": body.get_content_charset() if body else None, "attachments": attachments}


class Keeper:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        record = {"mail_from": envelope.mail_from, "rcpt_tos": envelope.rcpt_tos}
        record.update(read_message(envelope.original_content or envelope.content))
        path = os.path.join(self.folder, "%d.json" % self.count)
        with open(path + ".part", "w", encoding="utf-8") as out:
            json.dump(record, out, ensure_ascii=False)
        os.replace(path + ".part", path)
        return "250 Message accepted"


def main():
    folder, mode, account, password = sys.argv[1:5]
    logging.getLogger("mail.log").setLevel(logging.ERROR)
    context = make_certificate(folder)
    keeper = Keeper(folder)

    def authenticate(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword) and auth_data.login == account.encode()
              and auth_data.password == password.encode())
        return AuthResult(success=ok, handled=False)

    def protocol():
        if mode == "smtps":
            return SMTP(keeper, authenticator=authenticate, auth_required=True, auth_require_tls=False)
        return SMTP(keeper, authenticator=authenticate, auth_required=True, require_starttls=True,
                    tls_context=context)

    loop = asyncio.new_event_loop()
    server = loop.run_until_complete(loop.create_server(
        protocol, "127.0.0.1", 0, ssl=context if mode == "smtps" else None))
    print(server.sockets[0].getsockname()[1], flush=True)
    loop.run_forever()


if __name__ == "__main__":
    main()
