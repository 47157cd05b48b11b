// The discovery wizard: for each of Q0 to Q7 the byte to put on the port, in hexadecimal, decimal
// and binary, a button for each segment that may light, or none, and Back to answer the question
// before again. At the end the wiring found, with its warnings, and one button to apply it. The
// module asks, keeps the answers and turns what the viewer saw into the display's own segments.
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
        // There is no step back from the first question.
        question.querySelector('.discover-back').disabled = step === 0;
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

    // After an answer or a step back, the question's first answer, or the result's button, takes
    // the focus.
    function focusStep() {
        const next = question.hidden ? document.getElementById('discover-apply')
            : document.querySelector('#discover-answers button');
        next.focus();
    }

    // The question's byte goes to a board on the port too, so every step updates the page.
    function answer(segment) {
        page.module._discoverAnswer(segment);
        page.update();
        focusStep();
    }

    function back() {
        page.module._discoverBack();
        status.textContent = '';
        page.update();
        focusStep();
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
                page.update();
                answers.querySelector('button').focus();
            });
            for (const button of document.querySelectorAll('.discover-back'))
                button.addEventListener('click', back);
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
