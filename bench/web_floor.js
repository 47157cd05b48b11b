// The floor page: the same module started the same way, showing one readout and nothing else.
SegmentorPage.parts.push({
    first: true,

    start() {
        SegmentorPage.module._digitStart();
    },
    update() {
        document.getElementById('floor-readout').textContent =
            SegmentorPage.text(SegmentorPage.module._digitReadout());
    },
});
