# Installs the Debian packages that building, running and testing Zandrel need.
# Sourced by run.sh and test.sh; does nothing when everything is already there.

ZANDREL_PACKAGES=(
  g++ cmake ninja-build ccache mold pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n
  libssh2-1-dev libssl-dev openssl
  libxxhash-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core locales tzdata
  python3 python3-dateutil python3-icalendar
  python3-html5lib
  libical-dev
  tango-icon-theme
  poppler-utils
  openssh-server
  desktop-file-utils xdg-utils libfile-mimeinfo-perl shared-mime-info
  libx11-dev
  xvfb
)

zandrel_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

zandrel_install_deps() {
  local missing=()
  local pkg
  for pkg in "${ZANDREL_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    zandrel_as_root apt-get update -qq
    zandrel_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
  # The tests also run under a German locale, which writes a decimal comma.
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    zandrel_as_root sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | zandrel_as_root tee -a /etc/locale.gen >/dev/null
    zandrel_as_root locale-gen >/dev/null
  fi
}
