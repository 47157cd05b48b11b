# shellcheck shell=sh
# Wine turns Windows file names into Unix ones, and wmctrl and xdotool read window names, in the
# character set of the caller's locale. Under a locale that is not UTF-8, or none at all as in a
# bare container, names beyond ASCII are lost: a file named in Cyrillic cannot be made, and the
# window captioned "Сегментор" cannot be found. Scripts that run Wine or read window names source
# this file, which then takes C.UTF-8, a locale every Debian system has.
case $(locale charmap 2>/dev/null) in
UTF-8) ;;
*)
    LC_ALL=C.UTF-8
    export LC_ALL
    ;;
esac
