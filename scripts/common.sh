# Shared by ./run and ./test: make sure the Debian packages the build needs are there, then
# configure and build into a build directory.

# The Debian packages the build and the tests need.
QUORVA_PACKAGES=(cmake ninja-build g++ libgtest-dev qt6-base-dev libgl-dev fonts-dejavu-core libxdo-dev libx11-dev xvfb libfontconfig-dev)
# The help (Qt Help with its generator and SQLite driver) and the desktop files (icons drawn
# from SVG; the desktop entry and the manual page checked).
QUORVA_PACKAGES+=(qt6-tools-dev qt6-documentation-tools libqt6sql6-sqlite librsvg2-bin desktop-file-utils groff-base)
# The printing tests read the printed PDF files (pdftotext, pdfinfo, pdftoppm).
QUORVA_PACKAGES+=(poppler-utils)
# Tools some tests use where they are installed (such a test says it was skipped without
# them); .ci/run installs them. Wine gives the tests its own short DOS paths (winepath).
# openbox is the window manager the keyboard tests of the windows run under.
QUORVA_TEST_PACKAGES=(wine openbox)

quorva_missing_packages() {
  local missing=()
  for package in "${QUORVA_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  echo "${missing[@]}"
}

quorva_ensure_packages() {
  local missing
  missing=$(quorva_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: $missing"
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing || {
      apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
    }
  else
    echo "Quorva needs these Debian packages: $missing"
    echo "Install them with:"
    echo "  sudo apt-get install -y $missing"
    exit 1
  fi
}

# quorva_build BUILD_DIR [extra cmake arguments...]
quorva_build() {
  local dir=$1
  shift
  local generator=()
  if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then
    generator=(-G Ninja)
  fi
  cmake -S . -B "$dir" "${generator[@]}" "$@" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)"
}
