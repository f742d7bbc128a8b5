// The page's side of the program: draws the elements that the C++ code asks
// for and forwards the user's events to it. It decides nothing: which
// element a control becomes, what a key does and what a click means are the
// program's.
mergeInto(LibraryManager.library, {
  $TarvelPage: {
    // Dialog handle -> {root, nodes}; a removed dialog's entry goes with it,
    // so that nothing of a closed dialog stays reachable.
    dialogs: {},
    nextHandle: 0,
    text: function (ptr, length) { return UTF16ToString(ptr, length * 2); },
    find: function (dialog, controlId) {
      return TarvelPage.dialogs[dialog].root.querySelector('[data-control-id="' + controlId + '"]');
    },
    controlIdOf: function (element) {
      var control = element && element.closest ? element.closest('[data-control-id]') : null;
      return control ? Number(control.dataset.controlId) : 0;
    },
    // Tags by web::PageElement.
    tags: ['input', 'button', 'div', 'label', 'select', 'input', 'fieldset', 'img', 'fieldset', 'legend',
           'fieldset', 'legend', 'div', 'div'],
    place: function (element, x, y, cx, cy) {
      element.style.setProperty('--x', x);
      element.style.setProperty('--y', y);
      element.style.setProperty('--cx', cx);
      element.style.setProperty('--cy', cy);
    },
    // What a control holds: a field its value, a list its selected entry, anything else its text.
    textOf: function (control) {
      if (!control) return '';
      if (control.tagName === 'INPUT') return control.value;
      if (control.tagName === 'SELECT') return control.selectedIndex < 0 ? '' : control.options[control.selectedIndex].text;
      return control.textContent;
    },
    copyText: function (text, buffer, length) {
      for (var i = 0; i < length; ++i) HEAPU16[(buffer >> 1) + i] = text.charCodeAt(i);
    },
    // The address's fragment as the program last asked for it, and when it
    // was last written (tarvel_page_replace_fragment).
    fragment: '',
    fragmentTimer: 0,
    fragmentWritten: -Infinity,
    fragmentInterval: 100,
    writeFragment: function () {
      var P = TarvelPage;
      P.fragmentTimer = 0;
      if (location.hash === P.fragment) return;
      history.replaceState(null, '', P.fragment);
      P.fragmentWritten = performance.now();
    },
  },

  tarvel_page_create_dialog__deps: ['$TarvelPage', '$stringToNewUTF8'],
  tarvel_page_create_dialog: function (templateId, modal, kind, captionPtr, captionLength, cx, cy) {
    var handle = TarvelPage.nextHandle++;
    var root = document.createElement(modal ? 'dialog' : 'section');
    root.className = 'window';
    root.dataset.dialog = UTF8ToString(kind);
    var caption = document.createElement(modal ? 'h2' : 'h1');
    caption.className = 'caption';
    caption.id = 'caption-' + handle;
    caption.textContent = TarvelPage.text(captionPtr, captionLength);
    root.setAttribute('aria-labelledby', caption.id);
    var client = document.createElement('div');
    client.className = 'client';
    TarvelPage.place(client, 0, 0, cx, cy);
    root.append(caption, client);
    TarvelPage.dialogs[handle] = {root: root, nodes: [client]};

    root.addEventListener('click', function (event) {
      _tarvel_web_command(templateId, TarvelPage.controlIdOf(event.target), 0);
    });
    root.addEventListener('change', function (event) {
      if (event.target.tagName === 'SELECT') _tarvel_web_command(templateId, TarvelPage.controlIdOf(event.target), 1);
    });
    root.addEventListener('input', function (event) {
      if (event.target.type === 'text') _tarvel_web_command(templateId, TarvelPage.controlIdOf(event.target), 2);
    });
    root.addEventListener('keydown', function (event) {
      var key = stringToNewUTF8(event.key);
      var consumed = _tarvel_web_key_down(templateId, key, event.shiftKey, event.ctrlKey, event.altKey,
                                          event.isComposing, TarvelPage.controlIdOf(event.target));
      _free(key);
      if (consumed) {
        event.preventDefault();
        event.stopPropagation();
      }
    });
    if (modal) root.addEventListener('close', function () { _tarvel_web_dialog_closed(templateId, handle); });
    document.body.append(root);
    return handle;
  },

  tarvel_page_add_element__deps: ['$TarvelPage'],
  tarvel_page_add_element: function (dialog, parent, element, controlId, textPtr, textLength, x, y, cx, cy,
                                     style, labelFor, live) {
    var nodes = TarvelPage.dialogs[dialog].nodes;
    var holder = nodes[parent + 1];
    var text = TarvelPage.text(textPtr, textLength);
    var node = document.createElement(TarvelPage.tags[element]);
    var control = node;
    switch (element) {
    case 0: // field
      node.type = 'text';
      node.autocomplete = 'off';
      node.spellcheck = false;
      node.value = text;
      break;
    case 1: // push button
      node.type = 'button';
      node.textContent = text;
      break;
    case 3: // label naming a field or a list
      node.htmlFor = 'control-' + labelFor;
      // fall through
    case 2: case 9:
      node.textContent = text;
      break;
    case 5: // radio button: the input inside the label that carries its text
      control = document.createElement('input');
      control.type = 'radio';
      control.name = 'set-' + dialog + '-' + parent;
      node = document.createElement('label');
      node.append(control, text);
      break;
    case 6: // group box
      var legend = document.createElement('legend');
      legend.textContent = text;
      node.append(legend);
      if (live) node.setAttribute('aria-live', 'polite');
      break;
    case 7: // icon
      node.alt = '';
      node.src = document.querySelector('link[rel="icon"]').href;
      break;
    case 8: // radio set
      node.className = 'radio-set';
      break;
    case 10: // a table's row
      node.className = 'row';
      break;
    case 11: // its title
      node.textContent = text;
      break;
    case 12: case 13: // a column's header, over the column or before a cell
      node.className = element === 12 ? 'column-header' : 'column-caption';
      node.textContent = text;
      break;
    }
    node.classList.add('control');
    if (style & 4) node.classList.add('wrap');
    if (style & 8) node.classList.add('middle');
    if (style & 16) node.classList.add('centre');
    if (element !== 8 && element !== 10 && element !== 13) {
      control.dataset.controlId = controlId;
      if (controlId > 0) control.id = 'control-' + controlId;
    }
    TarvelPage.place(node, x, y, cx, cy);
    holder.append(node);
    nodes.push(node);
    return nodes.length - 2;
  },

  tarvel_page_remove_dialog__deps: ['$TarvelPage'],
  // The page keeps nothing of a removed dialog: its elements, and with them
  // the listeners on its root, are left to the garbage collector. Handles
  // are never reused.
  tarvel_page_remove_dialog: function (dialog) {
    TarvelPage.dialogs[dialog].root.remove();
    TarvelPage.dialogs[dialog] = null;
  },
  tarvel_page_show_modal__deps: ['$TarvelPage'],
  tarvel_page_show_modal: function (dialog) { TarvelPage.dialogs[dialog].root.showModal(); },
  tarvel_page_close_modal__deps: ['$TarvelPage'],
  tarvel_page_close_modal: function (dialog) { TarvelPage.dialogs[dialog].root.close(); },

  tarvel_page_set_text__deps: ['$TarvelPage'],
  tarvel_page_set_text: function (dialog, controlId, textPtr, textLength) {
    var control = TarvelPage.find(dialog, controlId);
    var text = TarvelPage.text(textPtr, textLength);
    if (control.tagName === 'INPUT') control.value = text; else control.textContent = text;
  },
  tarvel_page_text_length__deps: ['$TarvelPage'],
  tarvel_page_text_length: function (dialog, controlId) {
    return TarvelPage.textOf(TarvelPage.find(dialog, controlId)).length;
  },
  tarvel_page_copy_text__deps: ['$TarvelPage'],
  tarvel_page_copy_text: function (dialog, controlId, buffer, length) {
    TarvelPage.copyText(TarvelPage.textOf(TarvelPage.find(dialog, controlId)), buffer, length);
  },
  tarvel_page_add_option__deps: ['$TarvelPage'],
  tarvel_page_add_option: function (dialog, controlId, textPtr, textLength) {
    TarvelPage.find(dialog, controlId).add(new Option(TarvelPage.text(textPtr, textLength)));
  },
  tarvel_page_select_option__deps: ['$TarvelPage'],
  tarvel_page_select_option: function (dialog, controlId, index) {
    TarvelPage.find(dialog, controlId).selectedIndex = index;
  },
  tarvel_page_selected_index__deps: ['$TarvelPage'],
  tarvel_page_selected_index: function (dialog, controlId) { return TarvelPage.find(dialog, controlId).selectedIndex; },
  tarvel_page_check_radio__deps: ['$TarvelPage'],
  tarvel_page_check_radio: function (dialog, controlId) { TarvelPage.find(dialog, controlId).checked = true; },
  tarvel_page_enable__deps: ['$TarvelPage'],
  tarvel_page_enable: function (dialog, controlId, enabled) { TarvelPage.find(dialog, controlId).disabled = !enabled; },
  tarvel_page_focus__deps: ['$TarvelPage'],
  tarvel_page_focus: function (dialog, controlId, selectAll) {
    var control = TarvelPage.find(dialog, controlId);
    control.focus();
    if (selectAll) control.select();
  },

  tarvel_page_set_number_field__deps: ['$TarvelPage'],
  tarvel_page_set_number_field: function (dialog, controlId, decimal) {
    var field = TarvelPage.find(dialog, controlId);
    // The attributes themselves: WebKitGTK has no enterKeyHint property,
    // and setting one there only hangs a script value on the element.
    field.setAttribute('inputmode', decimal ? 'decimal' : 'numeric');
    field.setAttribute('enterkeyhint', 'go');
  },
  tarvel_page_set_invalid__deps: ['$TarvelPage'],
  tarvel_page_set_invalid: function (dialog, controlId, invalid) {
    var field = TarvelPage.find(dialog, controlId);
    if (invalid) field.setAttribute('aria-invalid', 'true'); else field.removeAttribute('aria-invalid');
  },
  // Brings the group box holding the control into view when the page's
  // layout asks for it (the style sheet's --reveal-results), smoothly
  // unless the reader asked for less motion. The focus stays.
  tarvel_page_reveal_group__deps: ['$TarvelPage'],
  tarvel_page_reveal_group: function (dialog, controlId) {
    var control = TarvelPage.find(dialog, controlId);
    var group = control.closest('fieldset') || control;
    if (getComputedStyle(group).getPropertyValue('--reveal-results').trim() !== '1') return;
    var still = matchMedia('(prefers-reduced-motion: reduce)').matches;
    group.scrollIntoView({block: 'start', behavior: still ? 'auto' : 'smooth'});
  },

  tarvel_page_reveal_control__deps: ['$TarvelPage'],
  tarvel_page_reveal_control: function (dialog, controlId) {
    var control = TarvelPage.find(dialog, controlId);
    if (getComputedStyle(control).getPropertyValue('--reveal-results').trim() !== '1') return;
    control.scrollIntoView({block: 'nearest'});
  },

  tarvel_page_show_message__deps: ['$TarvelPage'],
  tarvel_page_show_message: function (captionPtr, captionLength, textPtr, textLength, buttonPtr, buttonLength) {
    var box = document.createElement('dialog');
    box.className = 'window message';
    box.dataset.dialog = 'message';
    box.setAttribute('role', 'alertdialog');
    var caption = document.createElement('h2');
    caption.className = 'caption';
    caption.id = 'message-caption';
    caption.textContent = TarvelPage.text(captionPtr, captionLength);
    var text = document.createElement('p');
    text.id = 'message-text';
    text.textContent = TarvelPage.text(textPtr, textLength);
    var button = document.createElement('button');
    button.type = 'button';
    button.textContent = TarvelPage.text(buttonPtr, buttonLength);
    button.addEventListener('click', function () { box.close(); });
    var body = document.createElement('div');
    body.className = 'message-body';
    body.append(text);
    box.setAttribute('aria-labelledby', caption.id);
    box.setAttribute('aria-describedby', text.id);
    box.append(caption, body, button);
    box.addEventListener('close', function () {
      box.remove();
      _tarvel_web_message_closed();
    });
    document.body.append(box);
    box.showModal();
    button.focus();
  },

  tarvel_page_set_title__deps: ['$TarvelPage'],
  tarvel_page_set_title: function (textPtr, textLength) { document.title = TarvelPage.text(textPtr, textLength); },
  // The address is read once; a fragment longer than the buffer is not copied.
  tarvel_page_read_fragment__deps: ['$TarvelPage'],
  tarvel_page_read_fragment: function (buffer, capacity) {
    var fragment = location.hash.slice(1);
    if (fragment.length <= capacity) TarvelPage.copyText(fragment, buffer, fragment.length);
    return fragment.length;
  },
  // Browsers throttle frequent history writes (Chromium drops those past
  // about 200 in 10 s), so the address is written at most once in
  // fragmentInterval ms: a write that comes sooner waits, and the latest one
  // then goes in its place. An unchanged address is not written again.
  tarvel_page_replace_fragment__deps: ['$TarvelPage'],
  tarvel_page_replace_fragment: function (ascii) {
    var P = TarvelPage;
    P.fragment = '#' + UTF8ToString(ascii);
    if (P.fragmentTimer) return;
    var wait = P.fragmentWritten + P.fragmentInterval - performance.now();
    if (wait > 0) P.fragmentTimer = setTimeout(P.writeFragment, wait); else P.writeFragment();
  },
  tarvel_page_ready__deps: ['$TarvelPage'],
  tarvel_page_ready: function () {
    addEventListener('hashchange', function () {
      // The address the user gave wins over a write still waiting.
      clearTimeout(TarvelPage.fragmentTimer);
      TarvelPage.fragmentTimer = 0;
      _tarvel_web_fragment_changed();
    });
    performance.mark('tarvel-ready');
    document.documentElement.dataset.ready = '';
  },
});
