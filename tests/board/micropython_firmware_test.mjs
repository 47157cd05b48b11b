// Runs the main.py that `segcode firmware --format micropython` writes under MicroPython, compiled
// to WebAssembly and run by Node.js, with a stand-in `machine` module whose pins keep their levels
// and a stand-in `sys` whose stdin holds what a host sends. Every line the program writes must be
// the protocol's answer to what came in, written only once the pins show the byte it names; the
// pins must be outputs, low from the start.
// Usage: node micropython_firmware_test.mjs RUNTIME_FOLDER SEGCODE
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

const [runtimeFolder, segcode] = process.argv.slice(2);
const pins = [8, 9, 10, 11, 12, 13, 14, 15];
const main = execFileSync(segcode, ["firmware", "--pins", pins.join(","), "--format", "micropython"]);

const runtime = join(runtimeFolder, "node_modules", "@micropython",
                     "micropython-webassembly-pyscript", "micropython.mjs");
const { loadMicroPython } = await import(pathToFileURL(runtime).href);
const printed = [];
const mp = await loadMicroPython({
    linebuffer: true,
    stdout: (line) => printed.push(line),
    stderr: (line) => process.stderr.write(line + "\n"),
});
mp.FS.writeFile("/main.py", main);
// The pins' levels by number; each line written goes out with the levels it was written under.
mp.FS.writeFile("/machine.py", `
levels = {}
modes = {}

class Pin:
    OUT = 1

    def __init__(self, number, mode=-1, value=None):
        self.number = number
        modes[number] = mode
        if value is not None:
            self.value(value)

    def value(self, level=None):
        if level is None:
            return levels.get(self.number)
        levels[self.number] = 1 if level else 0
`);
mp.FS.writeFile("/stand_in_sys.py", `
import io
import machine

written = []

class Stdout:
    def write(self, data):
        written.append((bytes(data), dict(machine.levels)))
        return len(data)

class Stream:
    def __init__(self, buffer):
        self.buffer = buffer

stdin = Stream(io.BytesIO(b"\\n?\\nDA\\nzz\\n0123456789abcdefX\\nff\\r\\n0\\na5\\n"))
stdout = Stream(Stdout())
`);

const pinList = JSON.stringify(pins);
try {
    mp.runPython(`
import sys
sys.path.append("/")
import machine
import stand_in_sys
sys.modules["sys"] = stand_in_sys
exec(open("/main.py").read(), {"__name__": "__main__"})
for data, levels in stand_in_sys.written:
    byte = sum(levels[pin] << bit for bit, pin in enumerate(${pinList}))
    print("%r %02X" % (data, byte))
print("modes", sorted(machine.modes.items()))
`);
} catch (error) {
    process.stderr.write(`${error.name}: ${error.message}\n`);
    process.exit(1);
}

const complaint = "b'error: send two hexadecimal digits and a line end, or ?\\r\\n'";
const expected = [
    "b'Segmentor board 1\\r\\n' 00",
    "b'Segmentor board 1\\r\\n' 00",
    "b'ok DA\\r\\n' DA",
    `${complaint} DA`,
    `${complaint} DA`,
    "b'ok FF\\r\\n' FF",
    `${complaint} FF`,
    "b'ok A5\\r\\n' A5",
    "modes " + "[" + pins.map((pin) => `(${pin}, 1)`).join(", ") + "]",
];
let failures = 0;
for (let i = 0; i < Math.max(expected.length, printed.length); ++i) {
    if (printed[i] !== expected[i]) {
        process.stderr.write(`FAIL: line ${i + 1}: got ${printed[i]}, expected ${expected[i]}\n`);
        ++failures;
    }
}
if (failures) {
    process.stderr.write(`${failures} check(s) failed\n`);
    process.exit(1);
}
console.log("all checks passed");
