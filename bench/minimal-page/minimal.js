// SPDX-License-Identifier: GPL-3.0-or-later
// The one button writes its text; data-ready says that it answers, as #Form1's does on the page.
const button = document.getElementById('button');
const text = document.getElementById('text');
button.addEventListener('click', () => {
    text.textContent = 'Sárga';
});
button.dataset.ready = 'true';
