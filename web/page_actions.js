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
});
