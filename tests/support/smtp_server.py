"""A mail server for the tests, on 127.0.0.1 only, that speaks SMTP over TLS and takes one account.

    python3 smtp_server.py CERTIFICATE KEY ACCOUNT PASSWORD FOLDER

It prints the port it listens on, then writes each message it accepts into FOLDER as <n>.json: the envelope,
the decoded headers, the text of the body and each attachment. It ends when its standard input closes, or
after a few minutes in any case.
"""

import asyncio
import base64
import email
import email.policy
import json
import logging
import ssl
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

LONGEST_RUN = 300  # seconds


class Recorder:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.original_content, policy=email.policy.default)
        body, attachments = None, []
        for part in message.walk():
            if part.is_multipart():
                continue
            if part.get_content_disposition() == "attachment":
                attachments.append({"name": part.get_filename(), "type": part.get_content_type(),
                                    "content": base64.b64encode(part.get_payload(decode=True)).decode()})
            elif body is None:
                body = {"type": part.get_content_type(), "charset": part.get_content_charset(),
                        "text": part.get_content()}
        self.count += 1
        record = {"from": envelope.mail_from, "recipients": envelope.rcpt_tos,
                  "headers": {name: str(value) for name, value in message.items()},
                  "body": body, "attachments": attachments}
        with open(f"{self.folder}/{self.count}.json", "w", encoding="utf-8") as file:
            json.dump(record, file, ensure_ascii=False)
        return "250 OK"


def authenticator(account, password):
    def check(server, session, envelope, mechanism, auth_data):
        if isinstance(auth_data, LoginPassword) and auth_data.login.decode() == account \
                and auth_data.password.decode() == password:
            return AuthResult(success=True)
        return AuthResult(success=False, handled=False)
    return check


async def main(certificate, key, account, password, folder):
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(certificate, key)
    recorder = Recorder(folder)
    loop = asyncio.get_running_loop()
    server = await loop.create_server(
        lambda: SMTP(recorder, hostname="localhost", authenticator=authenticator(account, password),
                     auth_required=True, auth_require_tls=False),
        host="127.0.0.1", port=0, ssl=context)
    print(server.sockets[0].getsockname()[1], flush=True)

    closed = loop.create_future()

    def read_input():
        if not sys.stdin.buffer.read1(1) and not closed.done():
            closed.set_result(None)

    loop.add_reader(sys.stdin.fileno(), read_input)
    await asyncio.wait_for(closed, LONGEST_RUN)
    server.close()


if __name__ == "__main__":
    # The login is over TLS from the first byte, which the library does not count as TLS.
    warnings.filterwarnings("ignore")
    logging.getLogger("mail.log").setLevel(logging.CRITICAL)
    try:
        asyncio.run(main(*sys.argv[1:6]))
    except asyncio.TimeoutError:
        pass
