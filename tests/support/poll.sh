# Polling for the test scripts; source it (xvfb.sh does).

# Runs COMMAND with its arguments every 0.05 s until it succeeds, for at most
# $pollseconds seconds (10 unless set); fails if it never does.
#   waitfor test -s "$file"     pollseconds=2 waitfor gone "警告！"
waitfor() {
    local tries=$((${pollseconds:-10} * 20))
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}
