# Sourced by the install tests: a scratch folder removed on exit, and an install into it.
work=$(mktemp -d)
cleanup() { rm -rf "$work"; }
trap cleanup EXIT

fail() { echo "$*" >&2; exit 1; }

# install_into DESTDIR PREFIX [cmake --install options...]
install_into() {
  local destdir=$1 prefix=$2
  shift 2
  DESTDIR=$destdir cmake --install "$build" --prefix "$prefix" "$@" >"$work/install.log" ||
    { cat "$work/install.log" >&2; fail "cmake --install failed"; }
}
