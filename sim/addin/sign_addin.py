#!/usr/bin/python3
"""Signs an add-in, or prints the public half of a key as the driver holds it.

    sign_addin.py KEY SIGNATURE CPI MODULE...   the modules in the order of the .CPI file's three file keys
    sign_addin.py KEY

KEY is a 1024-bit RSA key in PEM form, as "openssl genrsa 1024" makes it.
"""
import hashlib
import pathlib
import struct
import subprocess
import sys

PUBLICKEYBLOB, BLOB_VERSION, CALG_RSA_SIGN, EXPONENT = 6, 2, 0x2400, 65537


def openssl(*arguments, data=None):
    return subprocess.run(["openssl", *arguments], input=data, stdout=subprocess.PIPE, check=True).stdout


def print_public_key(key):
    modulus = bytes.fromhex(openssl("rsa", "-in", key, "-noout", "-modulus").decode().split("=")[1])
    blob = struct.pack("<BBHI4sII", PUBLICKEYBLOB, BLOB_VERSION, 0, CALG_RSA_SIGN, b"RSA1", 8 * len(modulus), EXPONENT)
    blob += modulus[::-1]
    for name, value in ("kPublicKey", blob), ("kPublicKeyDigest", hashlib.sha1(blob).digest()):
        print(f"constexpr BYTE {name}[{len(value)}] = {{{', '.join(f'0x{byte:02X}' for byte in value)}}};")


def sign(key, signature, *files):
    message = b"".join(pathlib.Path(file).read_bytes() for file in files)
    # The CryptoAPI keeps a signature with its lowest byte first.
    pathlib.Path(signature).write_bytes(openssl("dgst", "-sha1", "-sign", key, data=message)[::-1])


if __name__ == "__main__":
    if len(sys.argv) == 2:
        print_public_key(sys.argv[1])
    elif len(sys.argv) >= 5:
        sign(*sys.argv[1:])
    else:
        sys.exit(__doc__)
