"""A health card in the virtual reader: vicc's ISO 7816 card with DF 1100 and, in it, the
transparent EF 1102 holding the personal-data file read from the given path.

Usage: tesseravirtuale.py PORT FILE
Connects to vpcd on 127.0.0.1:PORT and answers its commands until vpcd or a signal ends it.
"""
import logging
import os
import sys
import time

# Debian installs the package one folder down, off the interpreter's path.
for cartella in ("/usr/lib/python3/site-packages/virtualsmartcard",):
    if os.path.isdir(os.path.join(cartella, "virtualsmartcard")):
        sys.path.insert(0, cartella)

# The card's cryptography imports PyCrypto's "Crypto"; Debian's pycryptodome is "Cryptodome".
try:
    import Crypto  # noqa: F401
except ImportError:
    import Cryptodome
    sys.modules["Crypto"] = Cryptodome

import inspect  # noqa: E402

from virtualsmartcard import TLVutils  # noqa: E402

# vicc 0.8 joins the bytes it has already joined, so every selection answering with the
# file's control information fails; the fixed function replaces it where it is defined.
exec(inspect.getsource(TLVutils.pack).replace('return b"".join(result)', "return result"), TLVutils.__dict__)

from virtualsmartcard.SmartcardFilesystem import DF, TransparentStructureEF  # noqa: E402
from virtualsmartcard.VirtualSmartcard import VirtualICC  # noqa: E402


def main():
    porta = int(sys.argv[1])
    with open(sys.argv[2], "rb") as f:
        dati = f.read()
    # vpcd listens once pcscd has loaded it; a refused connection is tried again.
    fine = time.monotonic() + 20
    while True:
        try:
            vicc = VirtualICC(None, "iso7816", "127.0.0.1", porta, logginglevel=logging.INFO)
            break
        except SystemExit:
            if time.monotonic() > fine:
                sys.exit("vpcd not reachable on port %d" % porta)
            time.sleep(0.1)
    mf = vicc.os.mf
    df = DF(parent=mf, fid=0x1100)
    mf.append(df)
    df.append(TransparentStructureEF(parent=df, fid=0x1102, data=dati))
    print("ready", flush=True)
    vicc.run()


if __name__ == "__main__":
    main()
