// Imports a generated Python module under MicroPython, compiled to WebAssembly and run by Node.js,
// and prints the bytes of one of its names, one upper-case hexadecimal pair a line. A Python
// error, or an interpreter that is not MicroPython, ends it with a non-zero status.
// Usage: node micropython_import.mjs RUNTIME_FOLDER MODULE_FILE NAME
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

const [runtimeFolder, moduleFile, name] = process.argv.slice(2);
const runtime = join(runtimeFolder, "node_modules", "@micropython",
                     "micropython-webassembly-pyscript", "micropython.mjs");
const { loadMicroPython } = await import(pathToFileURL(runtime).href);
const lines = [];
const mp = await loadMicroPython({
    linebuffer: true,
    stdout: (line) => lines.push(line),
    stderr: (line) => process.stderr.write(line + "\n"),
});
mp.FS.writeFile("/listing.py", readFileSync(moduleFile));
try {
    mp.runPython(`
import sys
sys.path.append("/")
if sys.implementation.name != "micropython":
    raise SystemExit("not MicroPython: " + sys.implementation.name)
import listing
for byte in listing.${name}:
    print("%02X" % byte)
`);
} catch (error) {
    process.stderr.write(`${error.name}: ${error.message}\n`);
    process.exit(1);
}
process.stdout.write(lines.map((line) => line + "\n").join(""));
