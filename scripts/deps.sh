# Installs what building and testing need on a fresh Debian machine, and only
# what is missing. Sourced by scripts/run and scripts/test.
vellomar_install_deps() {
    local packages=(cmake g++ make pkg-config qt6-base-dev libgl-dev fonts-liberation
                    libgtest-dev libgmock-dev libbenchmark-dev fonts-wine
                    poppler-utils)
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; return 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
