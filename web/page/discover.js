// The discovery wizard: for each of Q0 to Q7 the byte to put on the port, in hexadecimal, decimal
// and binary, and a button for each segment that may light, or none. At the end the wiring found,
// with its warnings, and one button to apply it. The module asks, keeps the answers and turns what
// the viewer saw into the display's own segments.
SegmentorPage.parts.push((() => {
    const page = SegmentorPage;
    const question = document.getElementById('discover-question');
    const result = document.getElementById('discover-result');
    const status = document.getElementById('discover-status');

    function draw() {
        const m = page.module;
        const step = m._discoverStep();
        const asking = step >= 0 && step < m._digitSegmentCount();
        question.hidden = !asking;
        result.hidden = step !== m._digitSegmentCount();
        if (asking) {
            document.getElementById('discover-bit').textContent = page.text(m._discoverQuestion());
            const cells = document.querySelectorAll('#discover-byte td');
            cells.forEach((cell, form) => {
                cell.textContent = page.text(m._discoverByte(form));
            });
        } else if (!result.hidden) {
            document.getElementById('discover-wiring').textContent = page.text(m._discoverResult());
        }
    }

    function answer(segment) {
        page.module._discoverAnswer(segment);
        draw();
        // The next question's first answer, or the result's button, takes the focus.
        const next = question.hidden ? document.getElementById('discover-apply')
            : document.querySelector('#discover-answers button');
        next.focus();
    }

    return {
        start() {
            const m = page.module;
            const answers = document.getElementById('discover-answers');
            for (let segment = -1; segment < m._digitSegmentCount(); ++segment) {
                const button = document.createElement('button');
                button.type = 'button';
                button.textContent = page.text(m._discoverAnswerName(segment));
                button.addEventListener('click', () => answer(segment));
                answers.append(button);
            }
            answers.append(answers.firstElementChild);
            document.getElementById('discover-start').addEventListener('click', () => {
                m._discoverStart();
                status.textContent = '';
                draw();
                answers.querySelector('button').focus();
            });
            document.getElementById('discover-apply').addEventListener('click', () => {
                m._discoverApply();
                status.textContent = 'Applied.';
                page.update();
            });
        },

        // The byte asked for follows the Invert choice in force.
        update: draw,
    };
})());
