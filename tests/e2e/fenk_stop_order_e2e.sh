#!/bin/sh
# The whole job stopped (kill -TSTP to its process group) while FENK runs a
# program through ediT: FENK stops only after that program has stopped, so
# the shell takes the terminal back once the program has given it up. The
# program here is a stand-in for jex that takes its time to stop: it stops
# when the script lets it.
. "$E2E_LIB"

fenk_beside_jex
printf 'one\n' > "$work/notes.txt"
signals="$E2E_DIR/signals"
mkdir -p "$signals"
# (Its sleeps get the job's SIGTSTP too: it waits for them with wait, which
# the trapped signal interrupts.)
cat > "$bin/jex" <<STAND_IN
#!/bin/sh
trap ': > "$signals/got-tstp"; until [ -e "$signals/stop-now" ]; do sleep 0.05 & wait \$!; done; kill -STOP \$\$' TSTP
: > "$signals/running"
until [ -e "$signals/end-now" ]; do sleep 0.05 & wait \$!; done
STAND_IN
chmod +x "$bin/jex"

start_in "$work" env PS1='$ ' FENK_DRIVES="C=$work" bash --norc --noprofile -i
wait_for "\$"
send -l "\"$bin/fenk\""
send Enter
wait_for " ediT "
send t
wait_for "notes.txt"
send n Enter
wait_until 10 "the stand-in for jex never ran" test -e "$signals/running"
fenk_pid=$(pid_of fenk)

kill -s TSTP -- "-$fenk_pid"
wait_until 10 "the stand-in never got SIGTSTP" test -e "$signals/got-tstp"
# The stand-in has not stopped yet: FENK must still wait for it.
case "$(ps -o stat= -p "$fenk_pid")" in T* | t*) fail "FENK stopped before the program it runs" ;; esac
: > "$signals/stop-now"
wait_state "$fenk_pid" T 10 "FENK did not stop after the program it runs"
wait_for "Stopped"
wait_row_last '^\$ *$'

# fg brings both back; when the stand-in ends, FENK's screen is back.
send -l "fg"
send Enter
wait_until 10 "FENK stayed stopped after fg" not_stopped fenk
: > "$signals/end-now"
wait_for " ediT "
send_until "\$" e
stop_session
echo "ok"
