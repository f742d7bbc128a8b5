// Commands that a window offers on the page beside its template, where a
// desktop window has menu entries: buttons in a bar that follows the
// window's element, outside its frame. A click is reported as the window's
// command, like a click on one of its controls.
mergeInto(LibraryManager.library, {
  tarvel_page_add_action__deps: ['$TarvelPage'],
  tarvel_page_add_action: function (dialog, templateId, commandId, textPtr, textLength) {
    var root = TarvelPage.dialogs[dialog].root;
    var bar = root.nextElementSibling;
    if (!bar || !bar.classList.contains('actions')) {
      bar = document.createElement('div');
      bar.className = 'actions';
      bar.dataset.actionsOf = root.dataset.dialog;
      bar.addEventListener('click', function (event) {
        var button = event.target.closest('[data-command-id]');
        if (button) _tarvel_web_command(templateId, Number(button.dataset.commandId), 0);
      });
      root.after(bar);
    }
    var button = document.createElement('button');
    button.type = 'button';
    button.dataset.commandId = commandId;
    button.textContent = TarvelPage.text(textPtr, textLength);
    bar.append(button);
  },

  // The address as the program last wrote it, a write still waiting
  // included. The clipboard may be refused (pages opened from disk in some
  // browsers, or no permission): then the link stands selected in a field.
  // The note after the bar is a status, which screen readers announce.
  tarvel_page_copy_link__deps: ['$TarvelPage'],
  tarvel_page_copy_link: function (copiedPtr, copiedLength, refusedPtr, refusedLength) {
    var copied = TarvelPage.text(copiedPtr, copiedLength);
    var refused = TarvelPage.text(refusedPtr, refusedLength);
    if (TarvelPage.fragmentTimer) {
      clearTimeout(TarvelPage.fragmentTimer);
      TarvelPage.writeFragment();
    }
    var link = location.href;
    var bar = document.querySelector('.actions[data-actions-of="main"]');
    var box = bar.nextElementSibling;
    if (!box || !box.classList.contains('link-copy')) {
      box = document.createElement('p');
      box.className = 'link-copy';
      var made = document.createElement('input');
      made.type = 'text';
      made.readOnly = true;
      made.id = 'setup-link';
      made.hidden = true;
      var status = document.createElement('output');
      status.id = 'setup-link-note';
      status.setAttribute('role', 'status');
      made.setAttribute('aria-labelledby', status.id);
      box.append(made, status);
      bar.after(box);
    }
    var field = box.querySelector('input');
    var note = box.querySelector('output');
    var refuse = function () {
      field.value = link;
      field.hidden = false;
      note.textContent = refused;
      field.focus();
      field.select();
    };
    if (!navigator.clipboard || !navigator.clipboard.writeText) return refuse();
    navigator.clipboard.writeText(link).then(function () {
      field.hidden = true;
      note.textContent = copied;
    }, refuse);
  },
});
