// The local chat counterpart of the game: a socket.io server on loopback that confirms each
// connection with "connectserver", answers "joinchatroom" with the room's kept lines and relays
// "chatmessage" to the room it names. Every event it sends has one argument, a JSON string that
// holds the document. Its first line on standard output names its port; its log goes to standard
// error.
//   node chat_server.js [--port N] [--ping MS]   (port 0 or none: a free port)
'use strict';

const http = require('http');
const { Server } = require('socket.io');

const kKeptLines = 100;
const kMaxText = 1000;
const kMaxName = 100;

function portArgument() {
  const at = process.argv.indexOf('--port');
  if (at < 0) return 0;
  const port = Number(process.argv[at + 1]);
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    console.error('chat: --port needs a number 0..65535');
    process.exit(2);
  }
  return port;
}

// How often the server pings and how long it waits for the pong, in milliseconds: tests of a
// live link want both short.
function pingArgument() {
  const at = process.argv.indexOf('--ping');
  if (at < 0) return { pingInterval: 25000, pingTimeout: 20000 };
  const ms = Number(process.argv[at + 1]);
  if (!Number.isInteger(ms) || ms < 10) {
    console.error('chat: --ping needs a number of milliseconds, 10 or more');
    process.exit(2);
  }
  return { pingInterval: ms, pingTimeout: ms };
}

function log(text) {
  console.error(`chat: ${text}`);
}

// Room names and texts come from players: only short texts are taken.
function shortText(value) {
  return typeof value === 'string' && value.length > 0 && value.length <= kMaxText;
}

function integer(value) {
  return Number.isInteger(value) ? value : 0;
}

const history = new Map();

function keep(room, line) {
  const lines = history.get(room) || [];
  lines.push(line);
  if (lines.length > kKeptLines) lines.shift();
  history.set(room, lines);
}

const httpServer = http.createServer();
// The game's client speaks WebSocket only.
const io = new Server(httpServer, { serveClient: false, transports: ['websocket'], ...pingArgument() });

io.on('connection', (socket) => {
  log(`connection ${socket.id}`);
  socket.emit('connectserver', JSON.stringify({ result: true }));

  socket.on('joinchatroom', (room) => {
    if (!shortText(room)) {
      log(`joinchatroom refused from ${socket.id}: not a room name`);
      return;
    }
    socket.join(room);
    log(`joinchatroom ${room}`);
    // The room's recent messages, oldest first.
    socket.emit('joinchatroom', JSON.stringify(history.get(room) || []));
  });

  socket.on('leavechatroom', (room) => {
    if (!shortText(room)) return;
    socket.leave(room);
    log(`leavechatroom ${room}`);
    socket.emit('leavechatroom', room);
  });

  // A sender that asks for an acknowledgement learns whether its line was taken.
  socket.on('chatmessage', (payload, ack) => {
    const answer = (taken) => {
      if (typeof ack === 'function') ack({ result: taken });
    };
    let message;
    try {
      message = JSON.parse(payload);
    } catch (e) {
      log(`chatmessage refused from ${socket.id}: not JSON`);
      answer(false);
      return;
    }
    if (message === null || typeof message !== 'object' || !shortText(message.channel) ||
        typeof message.message !== 'string' || message.message.length > kMaxText) {
      log(`chatmessage refused from ${socket.id}: no channel or message`);
      answer(false);
      return;
    }
    // Bracketed names are the server's own (notices, broadcasts, block toasts): no player sends them.
    if (typeof message.name === 'string' && message.name.startsWith('[')) {
      log(`chatmessage refused from ${socket.id}: a reserved name`);
      answer(false);
      return;
    }
    if (typeof message.name === 'string' && message.name.length > kMaxName) {
      log(`chatmessage refused from ${socket.id}: name too long`);
      answer(false);
      return;
    }
    if (!socket.rooms.has(message.channel)) {
      log(`chatmessage refused from ${socket.id}: room ${message.channel} not joined`);
      answer(false);
      return;
    }
    const line = {
      channel: message.channel,
      time: new Date().toISOString(),
      name: typeof message.name === 'string' ? message.name : '',
      message: message.message,
      guild_name: typeof message.guild_name === 'string' ? message.guild_name : '',
      emblemidx: integer(message.emblemidx),
      emblem1: integer(message.emblem1),
      emblem2: integer(message.emblem2),
      emblem3: integer(message.emblem3),
    };
    keep(line.channel, line);
    log(`chatmessage ${line.channel}`);
    io.to(line.channel).emit('chatmessage', JSON.stringify(line));
    answer(true);
  });

  socket.on('disconnect', (reason) => log(`disconnect ${socket.id} (${reason})`));
});

httpServer.listen(portArgument(), '127.0.0.1', () => {
  console.log(`listening on 127.0.0.1:${httpServer.address().port}`);
});

function stop() {
  io.close();
  httpServer.close(() => process.exit(0));
  setTimeout(() => process.exit(0), 1000).unref();
}
process.on('SIGTERM', stop);
process.on('SIGINT', stop);
