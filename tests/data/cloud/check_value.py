# The cloud check value as an independent implementation computes it: SHA3-256 (hashlib) of the
# text's bytes (given as hex) without carriage returns and line feeds, followed by the suffix, cut
# to n lower-case hex digits.
import hashlib
import sys

text = bytes.fromhex(sys.argv[1]).replace(b"\r", b"").replace(b"\n", b"")
suffix = sys.argv[2].encode("cp1252")
length = int(sys.argv[3])
print(hashlib.sha3_256(text + suffix).hexdigest()[:length])
