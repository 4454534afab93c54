// tally.mjs - the browser tests' checks: each printed as it is made, ok or FAIL, and counted for
// the run's last line and its exit status.
export function tally() {
  let passes = 0;
  let failures = 0;
  return {
    check(ok, what, detail = "") {
      if (ok) passes++;
      else failures++;
      console.log(`${ok ? "ok  " : "FAIL"} ${what}${detail ? ` (${detail})` : ""}`);
    },
    // Prints "NAME: P passed, F failed" and ends the process, failing if any check did.
    finish(name) {
      console.log(`${name}: ${passes} passed, ${failures} failed`);
      process.exit(failures === 0 ? 0 : 1);
    },
  };
}
