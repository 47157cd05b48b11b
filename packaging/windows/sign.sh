#!/bin/sh
# Signs Windows programs and installers in place with Debian's osslsigncode (Authenticode, SHA-256),
# for a release: Windows then names the publisher where it would warn of an unknown one. A file
# is replaced only by its complete signed form, so a failure leaves it as it was.
# Usage: sign.sh [-t TIMESTAMP_URL] CERT KEY FILE...
#   -t    an RFC 3161 timestamping server, so that the signatures stay valid after the
#         certificate expires
#   CERT  the PEM certificate, followed by the chain up to its root where there is one
#   KEY   its PEM private key
set -eu
usage() {
    echo "usage: $0 [-t TIMESTAMP_URL] CERT KEY FILE..." >&2
    exit 2
}
timestamp=
while getopts t: option; do
    case $option in
    t) timestamp=$OPTARG ;;
    *) usage ;;
    esac
done
shift $((OPTIND - 1))
[ $# -ge 3 ] || usage
cert=$1 key=$2
shift 2
for file in "$@"; do
    signed=$file.signed
    rm -f "$signed"
    if ! osslsigncode sign -certs "$cert" -key "$key" -h sha256 -n Segmentor \
        -i https://segmentor.example.org/ ${timestamp:+-ts "$timestamp"} \
        -in "$file" -out "$signed" >"$signed.log" 2>&1; then
        cat "$signed.log" >&2
        rm -f "$signed" "$signed.log"
        echo "$0: could not sign $file" >&2
        exit 1
    fi
    rm -f "$signed.log"
    mv "$signed" "$file"
done
