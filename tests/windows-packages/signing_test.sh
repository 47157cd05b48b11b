#!/usr/bin/env bash
# Signing for a release, with a throwaway self-signed certificate made here: the package's own
# programs are signed with packaging/windows/sign.sh and packed into an installer by the build's
# script, which signs it last. osslsigncode then verifies every signature against that
# certificate, the installer holds the signed programs, and each is the build's program once its
# signature is taken off again; Wine installs the signed installer and runs the installed segcode.
# A timestamping server that cannot be reached fails the signing and leaves the file unsigned.
# Usage: signing_test.sh MSI VERSION BUILD_MSI_SCRIPT SIGN_SCRIPT SHORTCUT_ICON WORK_DIR
set -euo pipefail
MSI=$(realpath "$1")
VERSION=$2
BUILD_MSI=$3
SIGN=$4
SHORTCUT_ICON=$5
WORK=$6/signing
# shellcheck source=package_session.sh
source "$(dirname "$0")/package_session.sh"

work_start "$MSI" "$WORK"
trap 'wine_prefix_stop' EXIT
readonly SIGNER="Segmentor test signer"
readonly PROGRAMS=(segcode.exe segmentor.exe)

openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=$SIGNER" \
    -addext keyUsage=digitalSignature -addext extendedKeyUsage=codeSigning \
    -keyout "$WORK/key.pem" -out "$WORK/cert.pem" 2>"$WORK/openssl.log" ||
    fail "openssl made no certificate: $(cat "$WORK/openssl.log")"

# A file's Authenticode signature, checked against the certificate: osslsigncode verify prints
# the signer, the digest and whether the file's digest and the signature hold.
verify() {
    local file=$1 report=$WORK/verify-$(basename "$1").txt
    osslsigncode verify -CAfile "$WORK/cert.pem" -in "$file" >"$report" 2>&1 ||
        fail "osslsigncode does not verify $(basename "$file"): $(cat "$report")"
    grep -q "CN=$SIGNER" "$report" || fail "$(basename "$file") is not signed by $SIGNER"
    grep -qi "digest algorithm *: *SHA256" "$report" ||
        fail "$(basename "$file") is not signed with SHA-256: $(cat "$report")"
    echo "   $(basename "$file"): signed by $SIGNER, verified"
}

echo "-- the programs signed, then the installer that holds them"
msiextract -C "$WORK/built" "$MSI" >/dev/null
built=$WORK/built/Segmentor
files=$WORK/files
cp -r "$built" "$files"
cp "$SHORTCUT_ICON" "$files/shortcut-icon.exe"
sh "$SIGN" "$WORK/cert.pem" "$WORK/key.pem" "$files/segmentor.exe" "$files/segcode.exe"
signed_msi=$WORK/Segmentor-$VERSION-x64.msi
sh "$BUILD_MSI" "$VERSION" "$files" "$signed_msi" "$WORK/cert.pem" "$WORK/key.pem"
for program in "${PROGRAMS[@]}"; do
    verify "$files/$program"
    same_program "$files/$program" "$built/$program" ||
        fail "the signed $program is not the build's once its signature is taken off"
done
verify "$signed_msi"

echo "-- the signed installer holds the signed programs"
msiextract -C "$WORK/packed" "$signed_msi" >/dev/null
for program in "${PROGRAMS[@]}"; do
    cmp -s "$WORK/packed/Segmentor/$program" "$files/$program" ||
        fail "the signed installer's $program is not the signed one"
done
echo "   both programs, as signed"

echo "-- Wine installs the signed installer"
wine_prefix_start "$WORK"
wine msiexec /i "$signed_msi" /qn /l*v "$WORK/install.log" ||
    fail "msiexec /i exited with $? (log in $WORK/install.log)"
install_dir=$(unix_path "$(windows_env ProgramW6432)\\Segmentor")
for program in "${PROGRAMS[@]}"; do
    cmp -s "$install_dir/$program" "$files/$program" || fail "the installed $program is not the signed one"
done
mkdir -p "$WORK/elsewhere"
version_line=$(run_in_cmd "$WORK/elsewhere" segcode --version)
[[ $version_line == "segcode $VERSION" ]] ||
    fail "the installed segcode --version printed '$version_line'"
echo "   installed; segcode runs by its bare name"

echo "-- a timestamping server that cannot be reached fails the signing"
cp "$built/segcode.exe" "$WORK/unreachable.exe"
if sh "$SIGN" -t http://127.0.0.1:9/ "$WORK/cert.pem" "$WORK/key.pem" "$WORK/unreachable.exe" \
    >"$WORK/unreachable.log" 2>&1; then
    fail "signing with an unreachable timestamping server succeeded"
fi
cmp -s "$WORK/unreachable.exe" "$built/segcode.exe" || fail "the failed signing changed the file"
[[ -z $(compgen -G "$WORK/unreachable.exe.*") ]] || fail "the failed signing left $(compgen -G "$WORK/unreachable.exe.*")"
echo "   it failed and left the file as it was"
echo PASS
