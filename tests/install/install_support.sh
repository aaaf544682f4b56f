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

# Builds the Debian package with CPack into the scratch folder and prints its path.
build_package() {
  cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
  ls "$work"/package/marrowgate_*.deb
}
